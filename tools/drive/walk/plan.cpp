/*
 * Makes the decisions of a walk without touching the scene: which buttons to press, what a press
 * has brought about and where to go next. `Choose` names buttons, `Find` turns such a name back
 * into a move in a later list, and `Judge` compares the sights before and after. What the walk has
 * learned stays in `_keptLeadsBack`, `_known` and `_roads`.
 */
#include "tools/drive/walk/plan.h"

#include <algorithm>

#include "foundation/text/strings.h"
#include "tools/drive/selector.h"

namespace meridian::drive {
namespace {

bool IsButton(const Move& move) { return move.kind == Move::Kind::Tap && move.point.has_value(); }

}  // namespace

std::string Button::Describe() const {
  return alike == 0 ? name : fmt::format("{} (no. {} of that name)", name, alike + 1);
}

std::string Outcome::Describe() const {
  switch (kind) {
    case Kind::Nothing:
      return "nothing";
    case Kind::Change:
      return "a change on the screen";
    case Kind::Dialog:
      return "the window " + where;
    case Kind::Scene:
      return "the scene " + where;
    case Kind::Browser:
      return "the address " + where;
  }
  return "";
}

std::vector<Button> WalkPlan::Choose(const std::vector<Move>& moves) const {
  std::vector<Button> buttons;
  std::map<std::string, int> alike;
  for (const Move& move : moves) {
    if (!IsButton(move)) continue;
    // Counted before any button is passed over, because `Find` counts all buttons of the name in
    // the same way.
    const int index = alike[move.name]++;
    if (index >= kMostAlike) continue;
    if (move.isKept) {
      const auto walked = _keptLeadsBack.find(move.name);
      // A kept button that is known not to lead back is left out; one that has not been tried
      // stays in.
      if (walked != _keptLeadsBack.end() && !walked->second) continue;
    }
    buttons.push_back({move.name, index, move.isKept});
  }
  // Kept buttons do not count here: `kMiddle` is dropped only when the screen has another button
  // of its own.
  const bool hasOwn = std::ranges::any_of(moves, [](const Move& move) {
    return IsButton(move) && !move.isKept && move.name != kMiddle;
  });
  if (hasOwn) std::erase_if(buttons, [](const Button& button) { return button.name == kMiddle; });
  return buttons;
}

std::optional<Move> WalkPlan::Find(const std::vector<Move>& moves, const Button& button) {
  int index = 0;
  for (const Move& move : moves) {
    if (!IsButton(move) || move.name != button.name) continue;
    if (index++ == button.alike) return move;
  }
  return std::nullopt;
}

std::vector<Move> WalkPlan::Brought(const std::vector<Move>& before,
                                    const std::vector<Move>& after) {
  // Compares by number, not just by name: with A, A before and A, A, A, B after, the third A and
  // the B are new. Moves that are no buttons are counted but not returned.
  std::map<std::string, int> had;
  for (const Move& move : before) ++had[move.name];
  std::vector<Move> brought;
  for (const Move& move : after) {
    if (had[move.name]-- <= 0 && IsButton(move)) brought.push_back(move);
  }
  return brought;
}

std::optional<Move> WalkPlan::FindWayOut(const std::vector<Move>& moves) {
  static constexpr std::string_view kWaysOut[] = {"Close", "Cancel", "Negative", "Back"};
  // The order of the words decides before the order of the moves, so "Close" wins over a "Cancel"
  // that is listed earlier.
  for (const std::string_view way : kWaysOut) {
    for (const Move& move : moves) {
      // Only the last part of the path is searched, so "Background/Play" is no way back. Without a
      // slash, `npos + 1` wraps to 0 and the whole name is taken.
      const std::string_view last = std::string_view(move.name).substr(move.name.rfind('/') + 1);
      if (IsButton(move) && last.find(way) != std::string_view::npos) return move;
    }
  }
  return std::nullopt;
}

Outcome WalkPlan::Judge(const Sight& before, const Sight& after,
                        const std::vector<std::string>& loaded, const std::string& opened) {
  using Kind = Outcome::Kind;
  // Comes first, since a new scene brings new buttons as well and would pass for a window.
  // `loaded` also catches a scene that was loaded again under the same name.
  if (!loaded.empty() || after.scene != before.scene) {
    return {Kind::Scene, loaded.empty() ? after.scene : loaded.back()};
  }
  if (!opened.empty()) return {Kind::Browser, opened};
  const std::vector<Move> brought = Brought(before.moves, after.moves);
  if (brought.empty()) {
    // With the lists swapped, it finds buttons that have gone, which is a change too.
    return Brought(after.moves, before.moves).empty() ? Outcome{} : Outcome{Kind::Change};
  }
  // A window of its own answers to its events; buttons that belong to the screen's own places
  // are only more of the screen.
  std::set<std::string> places;
  for (const Move& move : before.moves) places.insert(move.place);
  const auto window =
      std::ranges::find_if(brought, [&](const Move& move) { return !places.contains(move.place); });
  if (window == brought.end()) return {Kind::Change};
  return {Kind::Dialog, window->place};
}

void WalkPlan::NoteKept(const Button& button, const Outcome& outcome, const std::string& below) {
  // The first outcome stands; later presses of the same button do not alter it.
  if (!button.isKept || _keptLeadsBack.contains(button.name)) return;
  _keptLeadsBack[button.name] =
      outcome.kind == Outcome::Kind::Scene && !below.empty() && outcome.where == below;
}

bool WalkPlan::Reach(Road road) {
  const bool wanted = std::ranges::any_of(
      _deeper, [&](const std::string& pattern) { return MatchesPattern(road.scene, pattern); });
  // An unwanted scene is not entered in `_known`, because the first test ends the condition. A
  // wanted one gets a single road, the first that reaches it.
  if (!wanted || !_known.insert(road.scene).second) return false;
  _roads.push_back(std::move(road));
  return true;
}

std::optional<Road> WalkPlan::Next() {
  if (_roads.empty()) return std::nullopt;
  Road road = std::move(_roads.front());
  _roads.pop_front();
  return road;
}

}  // namespace meridian::drive
