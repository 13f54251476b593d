/*
 * Finds the pattern, stage or route that the touch game needs, with a fallback or a null result
 * where nothing matches.
 */
#include "events/collect/collect_mst.h"

#include "events/collect/collect_kit.h"
#include "foundation/log.h"
#include "foundation/sequences.h"

namespace meridian::collect_event {

std::string TouchBase::GetSoundName(const std::string& sheet, const std::string& code) {
  return sheet.empty() || code.empty() ? "" : sheet + "/" + code;
}

const Stage::Pattern* Stage::GetPatternByRemainCount(int remainTouchCount) const {
  // Touches made are the patterns less the touches left: with 5 patterns and 2 left, the pattern
  // whose touch_count is 3.
  return FindBy(pattern_list, &Pattern::touch_count, std::ssize(pattern_list) - remainTouchCount);
}

CharaBase Stage::GetCharaPatternByRemainCount(int remainTouchCount) const {
  if (const Pattern* pattern = GetPatternByRemainCount(remainTouchCount)) return *pattern;
  return chara_base;
}

bool Route::IsLastStage(int stageNo) const {
  // Goes by the highest stage_no, so the order of the list does not matter: of 1, 3, 2 the last is
  // 3.
  const auto last = MaxBy(stage_list, &Stage::stage_no);
  if (!last) LogWarning("The route \"{}\" has no stages", route_cd);
  return last && last->stage_no == stageNo;
}

CollectEvent::CollectEvent(JsonObject json) : ItemEvent(std::move(json), events::kCollectKit) {}

const Route* CollectEvent::FindRouteByRouteCode(std::string_view routeCode) const {
  return FindBy(route_list, &Route::route_cd, routeCode);
}

}  // namespace meridian::collect_event
