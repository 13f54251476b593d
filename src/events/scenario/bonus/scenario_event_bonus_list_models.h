#pragma once

#include <string>
#include <vector>

#include "events/scenario/event_mst.h"
#include "foundation/option.h"

namespace meridian::scenario_event {

/// The player's state of one bonus, from "event/bonus/specialitem".
struct SpecialItem : Record {
  using Record::Record;

  /// The `event_bonus_cd` of its bonus.
  std::string special_item_cd = ReadText("special_item_cd");
  int get_flg = ReadInt("get_flg");
  int is_limit_flg = ReadInt("is_limit_flg");
  /// Seconds left.
  int limit_time = ReadInt("limit_time");
};

/// What every row of the bonus list reads.
struct BonusListModel {
  struct Master {
    std::vector<JsonObject> Avatars, Cards;
  };
  struct User {
    /// The data of "event/user/status".
    JsonObject UserStatus;
  };

  /// Elements that are no objects are left out.
  /// Letters and special stories are named by the present catalogue.
  BonusListModel(const ScenarioEvent& mst, const JsonArray& avatars, const JsonArray& cards,
                 JsonObject userStatus);

  /// Empty when no record of the master has it.
  Option<int> CharmValue(const std::string& avatarItemCd) const;
  Option<int> CardParameter(const std::string& cardCd) const;

  Master master;
  User user;
  std::string eventtitle;
};

/// One reward inside a bonus's row.
struct BonusListItem {
  enum class Type { Present, Letter, Story };
  static constexpr float kHeight = 172;

  Type BonusType = Type::Present;
  Option<Bonus::Present> present;
  std::string letterCd;
  std::string special_story_cd;
  const BonusListModel* model = nullptr;
  const Bonus* BonusData = nullptr;
};

struct ScenarioEventBonusListClearBonus {
  /// What the countdown says: a key, with the seconds left for its hours and minutes.
  struct Countdown {
    std::string key;
    int64_t seconds = 0;
  };

  /// The first record of `specialItems` for the bonus counts.
  ScenarioEventBonusListClearBonus(const Bonus& bonus, const std::vector<SpecialItem>& specialItems,
                                   const BonusListModel& model);

  /// Only for an early bonus.
  Option<Countdown> GetCountdown() const;

  const Bonus* bonusListData;
  int getFlg = 0;
  int isLimitFlg = 0;
  int limitTime = -1;
  /// Presents, then letters, then special stories.
  std::vector<BonusListItem> ClearItem;
  std::string EventRouteCd;
  const BonusListModel* model;
  bool EarlyBonus = false;
  bool IsEarlyAllEndClearBonus = false;
  /// Room for every reward's row, special stories included.
  float Height = 0;
};

struct ScenarioEventBonusListRankingBonus {
  ScenarioEventBonusListRankingBonus(const Bonus& bonus, const BonusListModel& model);

  /// `detail_word` with its rank range filled in.
  std::string Description() const;

  const Bonus* bonusListData;
  /// Presents, then letters.
  std::vector<BonusListItem> RankingItem;
  const BonusListModel* model;
  float Height = 0;
};

struct BonusListPages {
  std::vector<ScenarioEventBonusListClearBonus> clear;
  std::vector<ScenarioEventBonusListRankingBonus> ranking;
};

/// The bonuses by `order_no`, without those numbered 0, ranking bonuses on their own page.
BonusListPages BuildBonusListPages(const ScenarioEvent& mst,
                                   const std::vector<SpecialItem>& specialItems,
                                   const BonusListModel& model);

}  // namespace meridian::scenario_event
