/*
 * Sends the completion of a ticket together with a query for the user's status, and folds the love
 * points of the status into the completion's data, so that one result carries both. `_result` is
 * replaced only after both steps, so a failed request leaves the previous result readable.
 */
#include "scenes/story/requests/complete_ticket.h"

#include "core/ad_utility.h"
#include "foundation/log.h"
#include "net/net_host.h"
#include "net/request.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {

Task<bool> CompleteTicket::Send(std::string ticketCode) {
  const auto reply = co_await RequestUser(
      this, {{CompleteTicketAction, {{"ticket_cd", ticketCode}}}, UserStatusAction});
  if (!reply) co_return false;
  if (!reply->GetData(CompleteTicketAction).IsObject()) {
    LogError("The completion of ticket '{}' is unreadable", ticketCode);
    GetNetHost().ShowUncachedNetworkErrorNotice();
    co_return false;
  }

  JsonObject data = reply->GetObject(CompleteTicketAction);
  const JsonObject status = reply->GetObject(UserStatusAction);
  // The status's points go under names of their own, so they don't overwrite fields of the
  // completion such as "total_love_p_a".
  data.Set(CompleteTicketResult::LovePointAInjectionName, status.GetAsInt("love_p_a"));
  data.Set(CompleteTicketResult::LovePointBInjectionName, status.GetAsInt("love_p_b"));
  _result = CompleteTicketResult::Create(std::move(data));
  // Exactly one ticket item counts as a use; a count of 0 or 2 isn't tracked.
  if (_result.Ticket().ticket.count == 1) {
    AdUtility::TrackUseTicket();
    LogInfo("A story ticket was used");
  }
  co_return true;
}

MERIDIAN_COMPONENT(CompleteTicket);

}  // namespace meridian::story
