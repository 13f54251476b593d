/*
 * Reads an event's bonuses from JSON into typed records and offers lookups and sort keys over
 * them. The bonus records read their own fields and hand their source to `BonusItem::ReadAll`,
 * which joins the separate reward lists into one. Input that is not recognised is handled by
 * level: a group name becomes `Unknown`, while a present of another type is left out.
 */
#include "events/common/models/bonus_list.h"

#include <climits>

#include "foundation/sequences.h"
#include "foundation/text/strings.h"

namespace meridian::events {
namespace {

using GroupType = GroupedBonus::BonusGroupType;

// A new group needs a row here besides its enum value, or its name reads as `Unknown`. Rows marked
// `voteOnly` match only for a kit with `isElect`.
constexpr struct {
  std::string_view name;
  GroupType type;
  bool voteOnly = false;
} kGroups[] = {
    {"early_silver", GroupType::EarlySilver},
    {"early_gold", GroupType::EarlyGold},
    {"collection", GroupType::Collection},
    {"last_ranking", GroupType::LastRanking},
    {"touch_chara_clear", GroupType::TouchCharaClear},
    {"touch_all_chara_clear", GroupType::TouchAllCharaClear},
    {"early_special", GroupType::EarlySpecial, true},
    {"vote_chara", GroupType::VoteChara, true},
    {"vote_all_chara", GroupType::VoteAllChara, true},
};

Option<BonusItem> MakePresent(const JsonObject& present) {
  const std::string type = present.GetAsString("type");
  if (type == "item") return BonusItem::MakeTypeItem(present);
  if (type == "card") return BonusItem::MakeTypeCard(present);
  if (type == "avatar") return BonusItem::MakeTypeAvatar(present);
  // An empty result makes `SelectSome` skip the present, so one unfamiliar type does not spoil the
  // list.
  return {};
}

Option<int> ParseCharaCode(const RankingBonus& bonus) { return ParseInt(bonus.vote_chara_cd); }

}  // namespace

BonusItem BonusItem::MakeTypeItem(const JsonObject& json) {
  return {.item_type = ItemType::Item,
          .present_cd = json.GetAsString("present_cd"),
          .item_cd = json.GetAsString("item_cd")};
}

BonusItem BonusItem::MakeTypeCard(const JsonObject& json) {
  return {.item_type = ItemType::Card,
          .present_cd = json.GetAsString("present_cd"),
          .card_cd = json.GetAsString("card_cd")};
}

BonusItem BonusItem::MakeTypeAvatar(const JsonObject& json) {
  return {.item_type = ItemType::Avatar,
          .present_cd = json.GetAsString("present_cd"),
          .avatar_cd = json.GetAsString("avatar_item_cd")};
}

BonusItem BonusItem::MakeTypeLetter(const JsonObject& json) {
  return {.item_type = ItemType::Letter, .letter_cd = json.GetAsString("letter_cd")};
}

BonusItem BonusItem::MakeTypeSpecialStory(const JsonObject& json) {
  return {.item_type = ItemType::SpecialStory,
          .special_story_cd = json.GetAsString("special_story_cd")};
}

std::vector<BonusItem> BonusItem::ReadAll(const JsonObject& bonus) {
  std::vector<BonusItem> items = SelectSome(bonus.GetAsArray("present_list"), MakePresent);
  for (const JsonObject& letter : bonus.GetAsArray("letter_list")) {
    items.push_back(MakeTypeLetter(letter));
  }
  for (const JsonObject& story : bonus.GetAsArray("special_story_list")) {
    items.push_back(MakeTypeSpecialStory(story));
  }
  return items;
}

// The rank is the place in the list below, not the enum's value: `Letter` is 11 in the enum but
// ranks 4. A type not listed sorts last.
int BonusItemDisplayPriority::GetPriority(const BonusItem& item) {
  using enum BonusItem::ItemType;
  int rank = 1;
  for (const auto type : {Item, Card, Avatar, Letter, SpecialStory}) {
    if (type == item.item_type) return rank;
    ++rank;
  }
  return INT_MAX;
}

// "vote_chara" gives `VoteChara` for an elect kit and `Unknown` for the others.
GroupType GroupedBonus::GetBonusGroupType(std::string_view text, const Kit& kit) {
  for (const auto& group : kGroups) {
    if (group.name == text && (kit.isElect || !group.voteOnly)) return group.type;
  }
  return GroupType::Unknown;
}

GroupedBonus::GroupedBonus(JsonObject json, const Kit& kit)
    : Record(std::move(json)),
      bonus_group_type(GetBonusGroupType(ReadText("bonus_group_type"), kit)) {}

// Keeps the highest code that parses as a number, or 0 when none does, as the base for the keys of
// the remaining bonuses.
VoteCharaCodeToOrderKeyConverter::VoteCharaCodeToOrderKeyConverter(
    const std::vector<RankingBonus>& bonuses)
    : _lastCode(MaxBy(SelectSome(bonuses, ParseCharaCode), std::identity()).GetOrElse(0)) {}

// With the codes 3 and 12, the characters' keys are 3 and 12, the overall ranking gets 13 and a
// code that is no number gets 15. The offsets are 64 bits wide, so the sum cannot overflow even
// after the largest int.
int64_t VoteCharaCodeToOrderKeyConverter::Convert(const RankingBonus& bonus) const {
  constexpr int64_t kOverallOffset = 1;
  constexpr int64_t kUnknownOffset = 3;
  if (const auto code = ParseCharaCode(bonus)) return *code;
  return _lastCode + (bonus.vote_chara_cd.empty() ? kOverallOffset : kUnknownOffset);
}

Option<GroupedBonus> BonusList::CreateBonus(const JsonObject& wrapper, const Kit& kit) {
  // Tested before the first member is read. A wrapper that is empty, or whose first value is not
  // an object, adds no bonus.
  if (wrapper.empty() || !wrapper.begin()->value.IsObject()) return {};
  return GroupedBonus(wrapper.begin()->value.Members(), kit);
}

// `bonus` is built here and not by a default initializer because it needs the kit. It reads from
// `Source()`, as `json` has already been moved into the base.
BonusList::BonusList(JsonObject json, const Kit& kit)
    : Record(std::move(json)),
      bonus(SelectSome(Source().GetAsArray("bonus"),
                       [&](const JsonObject& wrapper) { return CreateBonus(wrapper, kit); })) {}

std::vector<CollectionBonus> BonusList::FindAllCollectBonusItems(std::string_view code) const {
  return FindAllBy(collect_bonuses, &CollectionBonus::collect_bonus_cd, code);
}

// The code is compared as text, so an empty one returns the overall ranking's bonuses.
std::vector<RankingBonus> BonusList::GetCharacterRankingBonus(
    std::string_view characterCode) const {
  return FindAllBy(ranking_bonus, &RankingBonus::vote_chara_cd, characterCode);
}

}  // namespace meridian::events
