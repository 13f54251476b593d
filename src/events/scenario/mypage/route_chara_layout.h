#pragma once

#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace meridian::scenario_event {

/// Where the route's figures stand: one or two on the event my page, and the collect event's.
enum class RouteCharaLayout { Single, VS, CollectMypage, CollectChangePartner };

struct RouteCharaPlacement {
  /// Added to the figure's own position.
  Vec2 offset;
  float scale;
};

/// For `count` figures; `safeShare` is the safe area's height over the screen's.
std::vector<RouteCharaPlacement> PlaceRouteCharas(RouteCharaLayout layout, int count,
                                                  float safeShare);

/// The scale that keeps the figures of a tall layout on a wider screen.
float RouteCharaFitScale(Vec2 screenSize);

}  // namespace meridian::scenario_event
