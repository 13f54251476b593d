/*
 * Builds the request for an event's action by adding the event's code to the parameters and the
 * kind's refusals to the action itself.
 */
#include "events/common/requests/event_action.h"

#include "events/common/models/item_event.h"
#include "events/common/requests/error_handler.h"

namespace meridian::events {

RequestParam EventAction(const Kit& kit, std::string_view path, std::string_view eventCode,
                         JsonObject params) {
  // Must come before `params` is moved into the request below.
  params.Set("event_cd", std::string(eventCode));
  RequestParam action(std::string(path), std::move(params));
  action.Refusals = ErrorHandler::CommonRefusals(kit);
  return action;
}

// The record must have its kit set, since `mst.kit` is dereferenced here.
RequestParam EventAction(std::string_view path, const ItemEvent& mst, JsonObject params) {
  return EventAction(*mst.kit, path, mst.event_cd, std::move(params));
}

}  // namespace meridian::events
