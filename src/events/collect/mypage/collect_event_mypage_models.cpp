/*
 * Works out what the my page shows from the event's master data and the player's status: the
 * partner's line, the item and touch counts, and the next reward. The functions keep no state and
 * change none of their arguments.
 */
#include "events/collect/mypage/collect_event_mypage_models.h"

#include <algorithm>

namespace meridian::collect_event {

MypageVoice ChooseMypageVoice(const CollectEvent& mst, const UserStatus& status,
                              const JsonObject& voices) {
  const UserStatus::TouchRoute* current = status.GetCurrentRoute();
  const Route* route = mst.FindRouteByRouteCode(status.touch_select_route_cd);
  // The stage's line needs both a current route in the status and a known route in the event; if
  // either or the stage number is missing, the general voice row is used.
  if (current && route) {
    for (const Stage& stage : route->stage_list) {
      if (stage.stage_no != current->stage_no) continue;
      return {stage.voice_text, TouchBase::GetSoundName(stage.voice_sheet, stage.voice_cd)};
    }
  }
  const JsonObject row = voices.GetAsDictionary(status.voice_cd);
  return {row.GetAsString("message_text"),
          TouchBase::GetSoundName(row.GetAsString("sheet"), row.GetAsString("voice_cd"))};
}

MypageCounts CountsOf(const CollectEvent& mst, const UserStatus& status) {
  const int unit = mst.use_unit_count;
  // Whole touches only: with a unit of 10, 35 items make 3. A unit of 0 gives 0 and avoids a
  // division by zero.
  const auto touches = [unit](int64_t items) { return unit == 0 ? 0 : items / unit; };
  return {.have = int64_t{status.total_get_collect_count} - status.total_collect_count,
          .totalTouches = touches(status.total_collect_count),
          .touchesToNextBonus = touches(status.next_collect_count)};
}

std::optional<events::BonusItem> NextCollectionBonusItem(const events::ItemEvent& mst,
                                                         std::string_view collectBonusCd) {
  std::vector<events::BonusItem> items;
  for (const auto& bonus : mst.bonus_list.FindAllCollectBonusItems(collectBonusCd)) {
    items.insert(items.end(), bonus.items.begin(), bonus.items.end());
  }
  if (items.empty()) return {};
  // The stable sort lets items of equal priority keep the event's order, so the earliest one wins.
  std::ranges::stable_sort(items, {}, [](const events::BonusItem& item) {
    return events::BonusItemDisplayPriority::GetPriority(item);
  });
  return items.front();
}

}  // namespace meridian::collect_event
