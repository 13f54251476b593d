#pragma once

#include "events/common/kit.h"
#include "events/common/models/record.h"

namespace meridian::events {

/// One reward. Only the codes of its kind are set.
struct BonusItem {
  enum class ItemType { Item = 1, Card = 2, Avatar = 3, Letter = 11, SpecialStory = 12 };

  static BonusItem MakeTypeItem(const JsonObject& json);
  static BonusItem MakeTypeCard(const JsonObject& json);
  static BonusItem MakeTypeAvatar(const JsonObject& json);
  static BonusItem MakeTypeLetter(const JsonObject& json);
  static BonusItem MakeTypeSpecialStory(const JsonObject& json);
  /// The rewards of a bonus: its presents, then its letters, then its special stories.
  static std::vector<BonusItem> ReadAll(const JsonObject& bonus);

  bool IsCard() const { return item_type == ItemType::Card; }
  bool IsLetter() const { return item_type == ItemType::Letter; }
  bool IsSpecialStory() const { return item_type == ItemType::SpecialStory; }

  ItemType item_type{};
  std::string present_cd = {};
  std::string item_cd = {};
  std::string card_cd = {};
  std::string avatar_cd = {};
  std::string letter_cd = {};
  std::string special_story_cd = {};
};

struct BonusItemDisplayPriority {
  /// Lower ranks are shown first.
  static int GetPriority(const BonusItem& item);
};

/// Earned when so many items have been used.
struct CollectionBonus : Record {
  using Record::Record;

  /// Several records may share one code.
  std::string collect_bonus_cd = ReadText("collect_bonus_cd");
  int collect_item_count = ReadInt("collect_item_count");
  bool over_flow_flg = ReadFlag("over_flow_flg");
  std::vector<BonusItem> items = BonusItem::ReadAll(Source());
};

struct GroupedBonus : Record {
  enum class BonusGroupType {
    Unknown = -1,
    EarlySilver = 1,
    EarlyGold,
    Collection,
    LastRanking,
    TouchCharaClear,
    TouchAllCharaClear,
    // Only elect events know these.
    EarlySpecial,
    VoteChara,
    VoteAllChara,
  };

  static BonusGroupType GetBonusGroupType(std::string_view text, const Kit& kit);

  GroupedBonus(JsonObject json, const Kit& kit);

  bool IsCharaClearBonus() const { return bonus_group_type == BonusGroupType::TouchCharaClear; }
  bool IsAllCharaClearBonus() const {
    return bonus_group_type == BonusGroupType::TouchAllCharaClear;
  }
  bool IsCharaVoteBonus() const { return bonus_group_type == BonusGroupType::VoteChara; }
  bool IsAllCharaVoteBonus() const { return bonus_group_type == BonusGroupType::VoteAllChara; }

  std::string bonus_cd = ReadText("bonus_cd");
  BonusGroupType bonus_group_type;
  std::string title = ReadText("title");
  int order_no = ReadInt("order_no");
  std::string description = ReadText("description");
  std::string touch_route_cd = ReadText("touch_route_cd");
  std::string vote_chara_cd = ReadText("vote_chara_cd");
  int collect_item_count = ReadInt("collect_item_count");
  std::vector<BonusItem> items = BonusItem::ReadAll(Source());
};

/// For the final ranks `from` to `to`.
struct RankingBonus : Record {
  using Record::Record;

  std::string title = ReadText("title");
  std::string description = ReadText("description");
  /// Empty for the ranking over all characters.
  std::string vote_chara_cd = ReadText("vote_chara_cd");
  int from = ReadInt("from");
  int to = ReadInt("to");
  std::vector<BonusItem> items = BonusItem::ReadAll(Source());
};

/// Sort keys that put each character's ranking bonuses in order, and the overall ones after them.
class VoteCharaCodeToOrderKeyConverter {
 public:
  explicit VoteCharaCodeToOrderKeyConverter(const std::vector<RankingBonus>& bonuses);

  int64_t Convert(const RankingBonus& bonus) const;

 private:
  int _lastCode;
};

/// Every bonus of a collect or elect event.
struct BonusList : Record {
  using Item = BonusItem;
  using CollectionBonus = events::CollectionBonus;
  using Bonus = GroupedBonus;
  using RankingBonus = events::RankingBonus;

  /// The bonus is the value of its wrapper's first member, whatever the key.
  static Option<Bonus> CreateBonus(const JsonObject& wrapper, const Kit& kit);

  BonusList(JsonObject json, const Kit& kit);

  std::vector<CollectionBonus> FindAllCollectBonusItems(std::string_view code) const;
  std::vector<RankingBonus> GetCharacterRankingBonus(std::string_view characterCode) const;
  VoteCharaCodeToOrderKeyConverter CreateRankingBonusVoteCharaCodeToOrderKeyConverter() const {
    return VoteCharaCodeToOrderKeyConverter(ranking_bonus);
  }

  std::vector<CollectionBonus> collect_bonuses = ReadList<CollectionBonus>("collection_bonus");
  std::vector<Bonus> bonus;
  std::vector<RankingBonus> ranking_bonus = ReadList<RankingBonus>("ranking_bonus");
};

}  // namespace meridian::events
