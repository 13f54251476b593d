/*
 * Turns the event's master data and the player's status into the rows, counts and flags of the
 * partner choice. The functions keep no state and leave their inputs unchanged; a
 * ChangePartnerRoute built here is later an input of the stage rows.
 */
#include "events/collect/partner/collect_event_change_partner_models.h"

#include <algorithm>

namespace meridian::collect_event {

std::vector<ChangePartnerRoute> MakeChangePartnerRoutes(const CollectEvent& mst,
                                                        const UserStatus& status) {
  std::vector<ChangePartnerRoute> routes;
  for (const UserStatus::TouchRoute& entry : status.touch_route_list) {
    // A route without a code can be neither chosen nor named, nor be the one she stands on.
    if (entry.touch_route_cd.empty()) continue;
    // A failed lookup costs only the name: the route still gets its entry.
    const Route* route = mst.FindRouteByRouteCode(entry.touch_route_cd);
    routes.push_back({.TouchRouteCd = entry.touch_route_cd,
                      .ClearFlg = entry.clear_flg,
                      .RouteName = route ? route->route_name : "",
                      .SelectFlg = entry.touch_route_cd == status.touch_select_route_cd,
                      .NowStageNo = entry.stage_no});
  }
  return routes;
}

std::vector<ChangePartnerStageRow> MakeStageRows(const Route& route,
                                                 const ChangePartnerRoute& model) {
  std::vector<ChangePartnerStageRow> rows;
  for (size_t index = 0; index < route.stage_list.size(); ++index) {
    const int number = route.stage_list[index].stage_no;
    // Stage numbers are compared, not positions: with stages 1 to 4 and NowStageNo 3, stages 1 and
    // 2 are lit, 3 and 4 are not, and 4 is last.
    rows.push_back({.Number = number,
                    .IsActive = model.ClearFlg || number < model.NowStageNo,
                    .IsLast = index + 1 == route.stage_list.size()});
  }
  return rows;
}

int64_t ItemsLeft(const UserStatus& status) {
  // The first operand is widened, so the subtraction runs in 64 bits.
  return int64_t{status.total_get_collect_count} - status.total_collect_count;
}

bool AreAllRoutesCleared(const UserStatus& status) {
  return std::ranges::all_of(status.touch_route_list,
                             [](const UserStatus::TouchRoute& route) { return route.clear_flg; });
}

bool IsFirstChoice(const UserStatus& status) {
  // Either a finished tutorial or a chosen route is enough to make this false.
  return !status.tutorial_end_flg && status.touch_select_route_cd.empty();
}

}  // namespace meridian::collect_event
