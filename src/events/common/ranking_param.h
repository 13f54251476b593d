#pragma once

#include <string>

namespace meridian::events {

/// How an event's ranking screen opens.
struct RankingParam {
  /// Inside the event it has the event's header; from a banner, the usual one.
  enum class HeaderType { Event, Normal };
  enum class PanelType { Error = -1, Ranking, RouteSelect };

  HeaderType headerType = HeaderType::Event;
  PanelType panelType = PanelType::Ranking;
  std::string characterCode = {};
};

}  // namespace meridian::events
