/*
 * Turns the event's master data and the player's status into plain rows for the two bonus pages.
 * One builder joins the event's own bonuses with the ranking's, the other gives each reward of a
 * collection bonus its own row. Both read their arguments without changing them, sorting copies
 * where order matters.
 */
#include "events/collect/bonus/bonus_list_models.h"

#include <algorithm>

#include "ui/localize.h"

namespace meridian::collect_event {
namespace {

using Group = events::GroupedBonus::BonusGroupType;

// Covers bonuses that have no early entry. Group types other than the two tested count as not
// earned.
bool IsEarned(const events::GroupedBonus& bonus, const UserStatus& status) {
  if (bonus.bonus_group_type == Group::TouchCharaClear) {
    return status.IsRouteCleared(bonus.touch_route_cd);
  }
  if (bonus.bonus_group_type == Group::TouchAllCharaClear) return status.IsAllRouteCleared();
  return false;
}

std::string CountdownText(const events::EarlyBonus* early) {
  if (!early) return "";
  if (!early->IsAvaiable()) return Localize("COLLECT_EVENT_BONUS_LIST_LIMIT_EXPIRED");
  // A negative limit is shown as zero time. The rest is cut to whole minutes: 9059 seconds give 2
  // hours and 30 minutes.
  const int64_t seconds = std::max<int64_t>(early->limit, 0);
  return Localize("COLLECT_EVENT_BONUS_LIST_LIMIT_TIME_FORMAT", seconds / 3600,
                  seconds % 3600 / 60);
}

// Drops a part of a touch: 52 items at 5 a touch are 10. Without a positive unit, each item counts
// as one touch, which also avoids dividing by zero.
int64_t Touches(int64_t items, int unit) { return unit > 0 ? items / unit : items; }

}  // namespace

std::vector<PickUpBonusRow> MakePickUpRows(const CollectEvent& mst, const UserStatus& status,
                                           const events::BonusEarlylist& early) {
  std::vector<events::GroupedBonus> bonuses = mst.bonus_list.bonus;
  // Bonuses with equal `order_no` keep the order of the master data, because the sort is stable.
  std::ranges::stable_sort(bonuses, {}, &events::GroupedBonus::order_no);
  std::vector<events::RankingBonus> rankings = mst.bonus_list.ranking_bonus;
  std::ranges::stable_sort(rankings, {}, &events::RankingBonus::from);
  std::vector<PickUpBonusRow> rows;
  for (const events::GroupedBonus& bonus : bonuses) {
    // An early entry decides alone whether its bonus is earned; the player's status is asked only
    // when there is no entry.
    const events::EarlyBonus* entry = early.FindByBonusCode(bonus.bonus_cd);
    rows.push_back({bonus.title, bonus.description,
                    entry ? entry->IsEarned() : IsEarned(bonus, status), bonus.items,
                    CountdownText(entry)});
  }
  for (const events::RankingBonus& bonus : rankings) {
    rows.push_back({Localize("COLLECT_EVENT_BONUS_LIST_RANKING_TITLE_FORMAT", bonus.title,
                             bonus.from, bonus.to),
                    bonus.description, false, bonus.items});
  }
  return rows;
}

std::vector<CollectionBonusRow> MakeCollectionRows(const CollectEvent& mst,
                                                   const UserStatus& status) {
  std::vector<CollectionBonusRow> rows;
  const int unit = mst.use_unit_count;
  const int64_t used = status.total_collect_count;
  for (const events::CollectionBonus& bonus : mst.bonus_list.collect_bonuses) {
    const int64_t at = bonus.over_flow_flg ? mst.FirstOverflowCount() : bonus.collect_item_count;
    // The overflow row shows the interval between two rewards, yet `at` remains the first overflow
    // count and decides whether it is earned. With a first overflow at 1000, a coefficient of 50
    // and a unit of 5, the row shows 10 touches and is earned from 1000 items.
    const int64_t touches =
        bonus.over_flow_flg ? Touches(mst.collect_item_coefficient, unit) : Touches(at, unit);
    for (const events::BonusItem& item : bonus.items) {
      rows.push_back({item, touches, bonus.over_flow_flg, used >= at});
    }
  }
  return rows;
}

}  // namespace meridian::collect_event
