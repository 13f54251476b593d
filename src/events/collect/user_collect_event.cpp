/*
 * Answers questions about the player's rank and touch routes from the fields already read from the
 * reply, looking routes up by their code.
 */
#include "events/collect/user_collect_event.h"

#include "events/collect/collect_kit.h"

#include <algorithm>

namespace meridian::collect_event {

std::string UserStatus::DisplayRank() const {
  return DescribeRank(events::kCollectKit, ranking, rankin_flg, ranking_tally_flg);
}

const UserStatus::TouchRoute* UserStatus::GetCurrentRoute() const {
  return FindBy(touch_route_list, &TouchRoute::touch_route_cd, touch_select_route_cd);
}

// A code that is not in the list counts as not cleared.
bool UserStatus::IsRouteCleared(std::string_view routeCode) const {
  const TouchRoute* route = FindBy(touch_route_list, &TouchRoute::touch_route_cd, routeCode);
  return route && route->clear_flg;
}

// True for an empty list as well.
bool UserStatus::IsAllRouteCleared() const {
  return std::ranges::all_of(touch_route_list, &TouchRoute::clear_flg);
}

}  // namespace meridian::collect_event
