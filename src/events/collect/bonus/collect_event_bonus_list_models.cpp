/*
 * Builds the rows of both bonus pages for any kind of item event, with the differences between
 * kinds passed in as data: the prefix of the text keys, the order of the rankings, and whether
 * items or touches are counted. Progress comes in as a number of used items and a test for single
 * bonuses, so the builders need not know the kind's status type. `ReadBonusProgress` makes that
 * pair from this event's status. Texts are localized here, and the cells receive them finished.
 */
#include "events/collect/bonus/collect_event_bonus_list_models.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "ui/localize.h"

namespace meridian::collect_event {
namespace {

// Joins the kind's prefix to a shared ending: a prefix of "COLLECT_EVENT" and "LIMIT_EXPIRED" give
// "COLLECT_EVENT_BONUS_LIST_LIMIT_EXPIRED". Each kind therefore needs texts under the same
// endings.
std::string Key(const BonusListKind& kind, std::string_view name) {
  return std::string(kind.keyPrefix) + "_BONUS_LIST_" + std::string(name);
}

std::string CountdownText(const events::EarlyBonus* early, const BonusListKind& kind) {
  // Empty text stands for a bonus that has no early entry; one whose time is over still gets a
  // text.
  if (!early) return "";
  if (!early->IsAvaiable()) return Localize(Key(kind, "LIMIT_EXPIRED"));
  return LocalizeTimeLeft(Key(kind, "LIMIT_TIME_FORMAT"), early->limit);
}

// Counts whole touches: 52 items at 5 a touch are 10. A unit of zero or less gives 0 instead of a
// division by zero.
int64_t Touches(int64_t items, int unit) { return unit > 0 ? items / unit : 0; }

/// The ticket of the first of `items` that is a special story the masters know.
std::string StoryTicket(const std::vector<events::BonusItem>& items,
                        const std::vector<JsonObject>& specialStories) {
  for (const events::BonusItem& item : items) {
    // A story that the masters do not list is passed over, and the search goes on with the next
    // item. An empty result means that no item matched.
    if (!item.IsSpecialStory()) continue;
    for (const JsonObject& story : specialStories) {
      if (story.GetAsString("special_story_cd") == item.special_story_cd) {
        return story.GetAsString("ticket_cd");
      }
    }
  }
  return "";
}

std::vector<events::RankingBonus> SortedRankings(const events::BonusList& list,
                                                 const BonusListKind& kind) {
  std::vector<events::RankingBonus> rankings = list.ranking_bonus;
  // Without grouping, the ranks alone give the order, and equal ranks keep the order of the master
  // data.
  if (!kind.groupsRankingsByVoteChara) {
    std::ranges::stable_sort(rankings, {}, &events::RankingBonus::from);
    return rankings;
  }
  const events::VoteCharaCodeToOrderKeyConverter order =
      list.CreateRankingBonusVoteCharaCodeToOrderKeyConverter();
  std::ranges::stable_sort(rankings, {}, [&](const events::RankingBonus& bonus) {
    // The group's key comes first and the rank second, so each group's rankings stay together.
    // Ranks from 1 and 11 in the first group both stand before rank 1 of the second.
    return std::tuple(order.Convert(bonus), bonus.from);
  });
  return rankings;
}

}  // namespace

BonusProgress ReadBonusProgress(const UserStatus& status) {
  using Group = events::GroupedBonus::BonusGroupType;
  // The function returned outlives the argument, so it holds a shared copy of the status. It sees
  // the status as it was at this call, not later changes.
  auto user = std::make_shared<const UserStatus>(status);
  return {.used = user->total_collect_count, .isEarned = [user](const events::GroupedBonus& bonus) {
            if (bonus.bonus_group_type == Group::TouchCharaClear) {
              return user->IsRouteCleared(bonus.touch_route_cd);
            }
            return bonus.bonus_group_type == Group::TouchAllCharaClear && user->IsAllRouteCleared();
          }};
}

std::vector<PickUpBonusRow> MakePickUpRows(const events::ItemEvent& mst,
                                           const BonusProgress& progress,
                                           const events::BonusEarlylist& early,
                                           const BonusListKind& kind,
                                           const std::vector<JsonObject>& specialStories) {
  std::vector<events::GroupedBonus> bonuses = mst.bonus_list.bonus;
  std::ranges::stable_sort(bonuses, {}, &events::GroupedBonus::order_no);
  std::vector<PickUpBonusRow> rows;
  for (const events::GroupedBonus& bonus : bonuses) {
    const events::EarlyBonus* entry = early.FindByBonusCode(bonus.bonus_cd);
    // An early entry's own answer replaces the progress test. The function is checked before the
    // call because a kind may leave it empty, and its bonuses then count as not earned.
    const bool isEarned = entry ? entry->IsEarned() : progress.isEarned && progress.isEarned(bonus);
    rows.push_back({.title = bonus.title,
                    .description = bonus.description,
                    .isEarned = isEarned,
                    .items = bonus.items,
                    .countdownText = CountdownText(entry, kind),
                    .countDownActive = entry != nullptr});
  }
  for (const events::RankingBonus& bonus : SortedRankings(mst.bonus_list, kind)) {
    rows.push_back({Localize(Key(kind, "RANKING_TITLE_FORMAT"), bonus.title, bonus.from, bonus.to),
                    bonus.description, false, bonus.items});
  }
  // Done after both kinds of bonus are in the list, so ranking rewards get their story and ticket
  // too.
  for (PickUpBonusRow& row : rows) {
    row.isStory = std::ranges::any_of(row.items, &events::BonusItem::IsSpecialStory);
    row.storyTicket = StoryTicket(row.items, specialStories);
  }
  return rows;
}

std::vector<CollectionBonusRow> MakeCollectionRows(const events::ItemEvent& mst,
                                                   const BonusProgress& progress,
                                                   const BonusListKind& kind,
                                                   const CollectionUnits& units,
                                                   const std::vector<JsonObject>& specialStories) {
  // The row holds its condition as text only, so the count it was made from is kept beside it for
  // sorting.
  struct Entry {
    CollectionBonusRow row;
    int64_t at;
  };
  std::vector<Entry> entries;
  for (const events::CollectionBonus& bonus : mst.bonus_list.collect_bonuses) {
    const bool isOverflow = bonus.over_flow_flg;
    const int64_t at = isOverflow ? mst.FirstOverflowCount() : bonus.collect_item_count;
    std::string condition;
    if (kind.countsUsedItems) {
      const std::string& unit = units.useUnit;
      condition = isOverflow
                      ? Localize(kind.overflowKey, at, mst.collect_item_coefficient, unit, unit)
                      : Localize(kind.collectionKey, at, unit);
    } else {
      // Past the overflow: the touches it first comes at, and the touches between two of it.
      const int unit = units.useUnitCount;
      // With a first overflow at 1000 items, a coefficient of 50 and a unit of 5, the text
      // receives 200 and 10.
      condition = isOverflow ? Localize(kind.overflowKey, Touches(at, unit),
                                        Touches(mst.collect_item_coefficient, unit))
                             : Localize(kind.collectionKey, Touches(at, unit));
    }
    for (const events::BonusItem& item : bonus.items) {
      // An overflow reward is never marked as earned, however many items are used. Others are
      // earned as soon as the count is reached, so 100 used items earn a bonus at 100.
      entries.push_back({{item, condition, isOverflow, !isOverflow && progress.used >= at,
                          StoryTicket({item}, specialStories)},
                         at});
    }
  }
  std::ranges::stable_sort(entries, {}, [](const Entry& entry) {
    // False sorts before true, so overflow rewards come last. Within each part lower counts lead,
    // and rewards of one count follow their display priority: bonuses at 100, at 50 and past the
    // overflow come out as 50, 100, overflow.
    return std::tuple(entry.row.isOverflow, entry.at,
                      events::BonusItemDisplayPriority::GetPriority(entry.row.item));
  });
  std::vector<CollectionBonusRow> rows;
  // The rows are moved out, which leaves the entries hollow; nothing reads them afterwards.
  for (Entry& entry : entries) rows.push_back(std::move(entry.row));
  return rows;
}

}  // namespace meridian::collect_event
