/*
 * Fetches the master row of one ticket together with the effect master in a single call, and
 * succeeds only when both could be read.
 */
#include "story/content/requests/story_ticket_request.h"

#include "foundation/sequences.h"
#include "net/request.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story::apis {

Task<bool> StoryTicket::Load(std::string ticketCode) {
  _storyTicket = nullptr;
  const auto reply = co_await RequestMaster(
      this, {{MasterTicketAction, {{"ticket_cd", ticketCode}}}, MasterEffectAction});
  if (!reply) co_return false;
  _storyTicket = story::StoryTicket::Create(reply->GetObject(MasterTicketAction));

  const Json& rows = reply->GetData(MasterEffectAction);
  if (!_storyTicket || !rows.IsArray()) co_return false;
  const auto effects = SelectAll(
      rows.Elements(), [](const Json& row) { return StoryEffect::Create(row.Members()); });
  // Effects are replaced only by a full new set, while the ticket is already dropped when a load
  // starts.
  if (effects) _storyEffects = *effects;
  co_return effects.NonEmpty();
}

MERIDIAN_COMPONENT(StoryTicket);

}  // namespace meridian::story::apis
