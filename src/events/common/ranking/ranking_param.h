#pragma once

#include <string>

#include "platform/scene/math.h"

namespace meridian::events {

/// How an event's ranking screen opens.
struct RankingParam {
  /// Inside the event it has the event's header; from a banner, the usual one.
  enum class HeaderType { Event, Normal };
  enum class PanelType { Error = -1, Ranking, RouteSelect };

  HeaderType headerType = HeaderType::Event;
  PanelType panelType = PanelType::Ranking;
  std::string characterCode = {};
  /// The page shown first, as when the player comes back from a profile.
  int page = 1;
};

/// The constants of the events' rankings.
struct RankingConfig {
  static constexpr int MaxNumPerPage = 100;
  /// The label of a border button with nothing to show.
  static Color InactiveButtonColor() { return Color::FromBytes(255, 255, 255, 64); }
};

}  // namespace meridian::events
