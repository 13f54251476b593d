/*
 * Loads event status and collect items in one request and keeps the reply for the getters.
 */
#include "scenes/story/requests/collect_item_info.h"

#include "net/request.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {

RoutineHandle CollectItemInfo::Request() {
  Abandon();
  return Run(Load());
}

Task<bool> CollectItemInfo::Load() {
  // Cleared first, so a failed load leaves no old reply.
  _response = {};
  const auto reply = co_await RequestUser(this, {UserEventStatusAction, CollectItemInfoAction});
  if (reply) _response = *reply;
  co_return reply.NonEmpty();
}

MERIDIAN_COMPONENT(CollectItemInfo);

}  // namespace meridian::story
