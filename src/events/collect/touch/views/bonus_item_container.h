#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/common/models/item_event.h"

namespace meridian::collect_event::touch_game {

struct BonusReplyLists;

/// How a vote names its uses in a total's title: "投" and "票"; a collect event names none.
struct UseWords {
  std::string action;
  std::string unit;
};

/// One reward to show, with the title above it.
struct BonusItem {
  static std::vector<BonusItem> FromBonus(const events::GroupedBonus& bonus);
  /// Titled with the keys of `lists`.
  static std::vector<BonusItem> FromCollectionBonus(const events::CollectionBonus& bonus,
                                                    int64_t collectCount, bool isOverflown,
                                                    int useUnitCount, const BonusReplyLists& lists,
                                                    const UseWords& words = {});
  /// The count as the uses that it stands for, in the words of `lists`; a vote's titles take its
  /// action, the count itself and its unit.
  static std::string GetPresentName(int64_t collectCount, bool isOverflown, int useUnitCount,
                                    const BonusReplyLists& lists, const UseWords& words = {});

  events::BonusItem Item;
  std::string Title;
};

/// Where an event's use replies name their bonuses. Elect events have a list more.
struct BonusReplyLists {
  /// Under "collect_modal", after "collection_bonus_list": the lists matched against `bonus_cd`.
  std::vector<std::string> bonusLists;
  /// How many of them, from the first, can hold clear bonuses.
  size_t clearLists;
  /// The titles of a total's rewards, with the count of uses.
  std::string_view countTitle;
  std::string_view overflowTitle;
  /// Whether the titles also name the use, as {0} action, {1} count and {2} unit.
  bool titlesNameTheUse = false;
};

inline const BonusReplyLists kCollectBonusLists{{"bonus_list", "touch_bonus"},
                                                2,
                                                "COLLECT_ITEM_TOUCH_GAME_COUNT_REAWRD_FORMAT",
                                                "COLLECT_ITEM_TOUCH_GAME_OVERFLOW_REAWRD_FORMAT"};
inline const BonusReplyLists kElectBonusLists{{"bonus_list", "touch_bonus", "vote_bonus"},
                                              2,
                                              "ELECT_ITEM_TOUCH_GAME_COUNT_REAWRD_FORMAT",
                                              "ELECT_ITEM_TOUCH_GAME_OVERFLOW_REAWRD_FORMAT",
                                              true};

/// Gathers the bonuses that the replies of a stage's item uses name, and lists their rewards in the
/// order in which they are shown.
class BonusItemContainer {
 public:
  BonusItemContainer(std::shared_ptr<const events::ItemEvent> event, int useUnitCount,
                     const BonusReplyLists& lists = kCollectBonusLists, UseWords words = {});

  static bool IsNormalBonus(const events::GroupedBonus& bonus);
  /// Every text of every object of the array `key`.
  static std::vector<std::string> GetBonusCodes(const JsonObject& modal, std::string_view key);

  /// `reply` is the data of one use.
  void Add(const JsonObject& reply);
  bool IsEmpty() const;
  void Clear();

  /// The normal bonuses of each list in turn, then the collection bonuses.
  std::vector<BonusItem> GetNormalBonuses() const;
  /// Those for clearing a character, then those for clearing them all.
  std::vector<BonusItem> GetClearBonuses() const;
  std::vector<BonusItem> EnumerateCollectionBonus() const;
  /// Each code's bonus, in `order_no`; a code given twice counts twice.
  std::vector<events::GroupedBonus> FindAllBonuses(const std::vector<std::string>& codes) const;

 private:
  std::shared_ptr<const events::ItemEvent> _event;
  int _useUnitCount;
  const BonusReplyLists* _lists;
  UseWords _words;
  std::vector<std::string> _collectionBonuses;
  /// One for each of `_lists->bonusLists`.
  std::vector<std::vector<std::string>> _bonuses;
};

}  // namespace meridian::collect_event::touch_game
