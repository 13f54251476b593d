/*
 * Collects the bonus codes that use replies name and turns them into titled rewards. Add files the
 * codes by reply key, with the collection codes in a list of their own, and the getters look them
 * up in the event when called. Nothing is resolved while adding, so codes pile up over several
 * replies until Clear. A collection reward's title is built from a count, the others take the
 * title of their bonus.
 */
#include "events/collect/touch/views/bonus_item_container.h"

#include <algorithm>

#include "ui/localize.h"

namespace meridian::collect_event::touch_game {

using events::GroupedBonus;

std::vector<BonusItem> BonusItem::FromBonus(const GroupedBonus& bonus) {
  std::vector<BonusItem> items;
  for (const events::BonusItem& item : bonus.items) items.push_back({item, bonus.title});
  return items;
}

std::vector<BonusItem> BonusItem::FromCollectionBonus(const events::CollectionBonus& bonus,
                                                      int64_t collectCount, bool isOverflown,
                                                      int useUnitCount,
                                                      const BonusReplyLists& lists,
                                                      const UseWords& words) {
  const std::string title = GetPresentName(collectCount, isOverflown, useUnitCount, lists, words);
  std::vector<BonusItem> items;
  for (const events::BonusItem& item : bonus.items) items.push_back({item, title});
  return items;
}

std::string BonusItem::GetPresentName(int64_t collectCount, bool isOverflown, int useUnitCount,
                                      const BonusReplyLists& lists, const UseWords& words) {
  const std::string_view key = isOverflown ? lists.overflowTitle : lists.countTitle;
  // The vote's titles get the count as it is; `useUnitCount` has no part in them.
  if (lists.titlesNameTheUse) return Localize(key, words.action, collectCount, words.unit);
  // A unit below 1 counts as 1, which also keeps the division from dividing by zero. The remainder
  // is dropped: a count of 250 gives 2 with a unit of 100, and 250 with a unit of 0.
  const int64_t unit = std::max(1, useUnitCount);
  return Localize(key, collectCount / unit);
}

// Keeps the address of `lists`, not a copy, so the lists must outlive the container, as the two
// inline constants do.
BonusItemContainer::BonusItemContainer(std::shared_ptr<const events::ItemEvent> event,
                                       int useUnitCount, const BonusReplyLists& lists,
                                       UseWords words)
    : _event(std::move(event)),
      _useUnitCount(useUnitCount),
      _lists(&lists),
      _words(std::move(words)),
      _bonuses(lists.bonusLists.size()) {}

bool BonusItemContainer::IsNormalBonus(const GroupedBonus& bonus) {
  return !bonus.IsCharaClearBonus() && !bonus.IsAllCharaClearBonus();
}

std::vector<std::string> BonusItemContainer::GetBonusCodes(const JsonObject& modal,
                                                           std::string_view key) {
  std::vector<std::string> codes;
  for (const JsonObject& element : modal.GetAsArray(key)) {
    for (const auto& [name, value] : element) {
      // The property names are ignored, and values that are not strings are skipped.
      if (value.IsString()) codes.push_back(*value.AsString());
    }
  }
  return codes;
}

void BonusItemContainer::Add(const JsonObject& reply) {
  const JsonObject modal = reply.GetAsDictionary("collect_modal");
  if (modal.empty()) return;
  std::ranges::copy(GetBonusCodes(modal, "collection_bonus_list"),
                    std::back_inserter(_collectionBonuses));
  for (size_t i = 0; i < _bonuses.size(); ++i) {
    // Index i ties `_bonuses[i]` to `bonusLists[i]`. Codes are appended without a check for
    // repeats, so a code named by two replies is listed twice.
    std::ranges::copy(GetBonusCodes(modal, _lists->bonusLists[i]), std::back_inserter(_bonuses[i]));
  }
}

// Looks at the codes, not at what they resolve to: a container that is not empty can still list no
// rewards if the event knows none of its codes.
bool BonusItemContainer::IsEmpty() const {
  return _collectionBonuses.empty() &&
         std::ranges::all_of(_bonuses, [](const auto& codes) { return codes.empty(); });
}

void BonusItemContainer::Clear() {
  _collectionBonuses.clear();
  // Empties the inner lists and keeps the outer one, because Add loops over its size and would
  // store nothing if it were cleared.
  for (auto& codes : _bonuses) codes.clear();
}

std::vector<GroupedBonus> BonusItemContainer::FindAllBonuses(
    const std::vector<std::string>& codes) const {
  std::vector<GroupedBonus> found;
  for (const std::string& code : codes) {
    if (const GroupedBonus* bonus = FindBy(_event->bonus_list.bonus, &GroupedBonus::bonus_cd, code))
      found.push_back(*bonus);
  }
  // Codes without a bonus have been dropped by now. The stable sort keeps equal `order_no` in the
  // order of the codes: 3, 1, 3 becomes 1, 3, 3 with the first 3 still ahead.
  std::ranges::stable_sort(found, {}, &GroupedBonus::order_no);
  return found;
}

std::vector<BonusItem> BonusItemContainer::GetNormalBonuses() const {
  std::vector<BonusItem> items;
  for (const auto& codes : _bonuses) {
    // Sorted within one list at a time, so a high `order_no` in the first list still comes before
    // a low one in the second.
    for (const GroupedBonus& bonus : FindAllBonuses(codes)) {
      if (IsNormalBonus(bonus))
        std::ranges::copy(BonusItem::FromBonus(bonus), std::back_inserter(items));
    }
  }
  std::ranges::copy(EnumerateCollectionBonus(), std::back_inserter(items));
  return items;
}

std::vector<BonusItem> BonusItemContainer::EnumerateCollectionBonus() const {
  std::vector<BonusItem> items;
  for (const std::string& code : _collectionBonuses) {
    for (const events::CollectionBonus& bonus : _event->bonus_list.FindAllCollectBonusItems(code)) {
      // An overflow bonus is titled with the event's first overflow count in place of its own
      // `collect_item_count`.
      const int64_t count =
          bonus.over_flow_flg ? _event->FirstOverflowCount() : bonus.collect_item_count;
      std::ranges::copy(BonusItem::FromCollectionBonus(bonus, count, bonus.over_flow_flg,
                                                       _useUnitCount, *_lists, _words),
                        std::back_inserter(items));
    }
  }
  return items;
}

std::vector<BonusItem> BonusItemContainer::GetClearBonuses() const {
  std::vector<std::string> codes;
  // The codes are joined before the lookup, so here `order_no` holds across the lists.
  // `clearLists` must cover the lists that can name clear bonuses, since GetNormalBonuses leaves
  // those out.
  for (size_t i = 0; i < std::min(_lists->clearLists, _bonuses.size()); ++i) {
    std::ranges::copy(_bonuses[i], std::back_inserter(codes));
  }
  const std::vector<GroupedBonus> bonuses = FindAllBonuses(codes);
  std::vector<BonusItem> items;
  for (const auto isOfGroup :
       {&GroupedBonus::IsCharaClearBonus, &GroupedBonus::IsAllCharaClearBonus}) {
    for (const GroupedBonus& bonus : bonuses) {
      if ((bonus.*isOfGroup)())
        std::ranges::copy(BonusItem::FromBonus(bonus), std::back_inserter(items));
    }
  }
  return items;
}

}  // namespace meridian::collect_event::touch_game
