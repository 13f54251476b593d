#include "events/scenario/entry_check.h"

#include "events/common/requests/error_handler.h"
#include "net/request.h"

namespace meridian::scenario_event {

Task<Option<bool>> EntryCheck(Owner owner, std::string eventCode) {
  const auto reply = co_await RequestUser(
      owner, {{"event/user/status", {{"event_cd", eventCode}}}},
      {{Statuses::NotPeriodScenarioEventError, events::ErrorHandler::ShowEventPeriodErrorModal}});
  if (!reply) co_return {};
  co_return reply->GetObject("event/user/status").GetAsInt("entry_flg") == 1;
}

}  // namespace meridian::scenario_event
