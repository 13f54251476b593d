/*
 * Places the route's figures for each layout, every offset and scale multiplied by the safe area's
 * share of the height, and gives the fit scale for the screen's proportions.
 */
#include "events/scenario/mypage/route_chara_layout.h"

#include <algorithm>

namespace meridian::scenario_event {

std::vector<RouteCharaPlacement> PlaceRouteCharas(RouteCharaLayout layout, int count,
                                                  float safeShare) {
  const float f = safeShare;
  std::vector<RouteCharaPlacement> placements;
  for (int index = 0; index < count; ++index) {
    switch (layout) {
      case RouteCharaLayout::Single:
        placements.push_back({{184 * f, 30 * f}, 0.86f * f});
        break;
      case RouteCharaLayout::VS:
        // Even places stand left and odd ones right: with a share of 0.9, figure 0 is moved by
        // -207 and figure 1 by 207.
        placements.push_back({{(index % 2 == 0 ? -230 : 230) * f, 60 * f}, 0.8f * f});
        break;
      case RouteCharaLayout::CollectMypage:
        placements.push_back({{180 * f, -90 * f}, f});
        break;
      case RouteCharaLayout::CollectChangePartner:
        placements.push_back({{-184 * f, -134 * f}, 1.2f * f});
        break;
    }
  }
  return placements;
}

float RouteCharaFitScale(Vec2 screenSize) {
  constexpr float kPortrait = 0.5622189f;  // 750:1334
  // A 750 by 1624 screen gives about 0.82, while 768 by 1024 would give 1.33 and is held at 1.
  return std::clamp(screenSize.x / screenSize.y / kPortrait, 0.f, 1.f);
}

}  // namespace meridian::scenario_event
