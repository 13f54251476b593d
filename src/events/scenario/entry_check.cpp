/*
 * Makes one user request for the event's status and reduces the reply to yes or no, keeping a
 * failed request apart from a no.
 */
#include "events/scenario/entry_check.h"

#include "events/common/requests/event_action.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/common/scenario_kit.h"
#include "net/request.h"

namespace meridian::scenario_event {

Task<Option<bool>> EntryCheck(Owner owner, std::string eventCode) {
  const auto reply = co_await RequestUser(
      owner, {events::EventAction(events::kScenarioKit, ActionNames::EventUserStatus, eventCode)});
  if (!reply) co_return {};
  // A flag other than 1 gives false, which still counts as an answer.
  co_return reply->GetObject(ActionNames::EventUserStatus).GetAsInt("entry_flg") == 1;
}

}  // namespace meridian::scenario_event
