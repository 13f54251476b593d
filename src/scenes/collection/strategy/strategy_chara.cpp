/*
 * Turns the master rows into keepers for the strategy grid and sorts each into one of three
 * states.
 */
#include "scenes/collection/strategy/strategy_chara.h"

#include <algorithm>

namespace meridian::collection {

StrategyChara::StrategyChara(const JsonObject& row, const std::vector<std::string>& selected,
                             int64_t now)
    : CharaCode(row.GetAsString("chara_cd")), CharaName(row.GetAsString("chara_name")) {
  // Having been chosen comes first, so such a keeper counts as Selected even if story_start lies
  // ahead. Otherwise the start must be strictly past: for 100, a time of 100 gives NotDerivered
  // and 101 gives NotSelected.
  if (std::ranges::count(selected, CharaCode) > 0) {
    ShowType = Type::Selected;
  } else if (row.GetAsLong("story_start") < now) {
    ShowType = Type::NotSelected;
  } else {
    ShowType = Type::NotDerivered;
  }
}

std::vector<StrategyChara> StrategyChara::List(const std::vector<JsonObject>& master,
                                               const std::vector<std::string>& selected,
                                               int64_t now) {
  std::vector<StrategyChara> charas;
  for (const JsonObject& row : master) {
    if (row.GetAsLong("selectable_flg") == 1) charas.emplace_back(row, selected, now);
  }
  return charas;
}

}  // namespace meridian::collection
