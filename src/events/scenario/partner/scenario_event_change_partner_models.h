#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/scenario/common/replies.h"
#include "events/scenario/event_mst.h"

namespace meridian::scenario_event {

/// The endings that the player has read, of every route.
using ClearedEnding = StoryList::ClearChara;

/// What every page of one visit shares: the package, the player's state and the style.
struct PartnerChoiceState;

/// One page of the partner choice: a route, shown by the first of its characters.
struct ScenarioEventChangePartnerGridViewModel {
  /// The route of the event character, or the empty text when the event has none of that code.
  std::string GetEventRouteCd(std::string_view eventCharaCd) const;

  std::shared_ptr<const ScenarioEvent> mst;
  EventChara eventChara;
  std::shared_ptr<const PartnerChoiceState> state;
};

/// Every route once, where its lowest `chara_order_no` places it, shown by that character.
std::vector<ScenarioEventChangePartnerGridViewModel> BuildRoutePages(
    const std::shared_ptr<const ScenarioEvent>& mst,
    std::shared_ptr<const PartnerChoiceState> state = {});

/// What the panel under the centred page shows.
struct RouteDetail {
  /// The first reward of the route's "seb", "peb" and "sceb" that gives something; null hides
  /// its slot.
  std::array<const Bonus*, 3> rewards{};
  std::array<std::string, 3> endNames;
  /// All three slots are filled, so the row closes up.
  bool compressed = false;
  bool epilogueShown = false;
  bool epilogueEnabled = false;
};

RouteDetail MakeRouteDetail(const ScenarioEventChangePartnerGridViewModel& page,
                            const std::vector<ClearedEnding>& cleared);

/// The characters that the route's figures show: all of the route's, in the master's order.
std::vector<const EventChara*> RouteCharas(const ScenarioEvent& mst, std::string_view routeCode);

/// A route's three chapter marks and its endings a, b and c, as the my page and the story
/// progress show them.
struct RouteProgress {
  /// How many of the chapter marks are lit.
  int litMarks = 0;
  std::array<bool, 3> cleared{};
  /// The master's names of the endings; empty for one it does not name.
  std::array<std::string, 3> endNames;

  /// The story progress shows a secret ending: the master names its ending c. (The my page goes
  /// by the list of endings alone.)
  bool HasSecretEnding() const { return !endNames[2].empty(); }
};

/// The route's progress with the endings read; `storyStatus` lights the marks, and a route the
/// player is not on, with none, lights no mark.
RouteProgress MakeRouteProgress(const ScenarioEvent& mst, std::string_view routeCode,
                                const std::string* storyStatus, std::array<bool, 3> cleared);

/// One row of the story progress.
struct StoryProgressRow : RouteProgress {
  std::string routeCode;
  bool isCurrent = false;
  /// The lock over a secret ending shows.
  bool secretLocked = false;
};

/// Marks are lit on the player's own route only.
StoryProgressRow MakeStoryProgressRow(const ScenarioEvent& mst, std::string_view routeCode,
                                      const UserStatus& status, const StoryList& storylist);

/// Lit chapter marks for a story status: "2" two, "3" three, anything else one.
int LitChapterMarks(std::string_view storyStatus);

}  // namespace meridian::scenario_event
