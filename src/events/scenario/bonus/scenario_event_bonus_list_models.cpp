/*
 * Turns the event's bonuses into rows for the two pages of the bonus screen. `BuildBonusListPages`
 * sorts the bonuses and creates a clear or a ranking row for each, whose constructor gathers the
 * rewards and computes the row's height. Clear rows also take in the player's state, from which
 * `GetCountdown` later chooses a text. Rows and rewards refer to the event's bonuses and to the
 * model by pointer, so both must outlive them and stay where they are.
 */
#include "events/scenario/bonus/scenario_event_bonus_list_models.h"

#include <algorithm>
#include <array>

#include "foundation/text/game_formats.h"
#include "foundation/text/strings.h"

namespace meridian::scenario_event {
namespace {

// Heights of a row without its rewards. The countdown's share is added for early bonuses alone.
constexpr float kClearBonusFrame = 150;
constexpr float kEarlyBonusCountdown = 60;
constexpr float kRankingBonusFrame = 142;

std::vector<JsonObject> Objects(const JsonArray& elements) {
  std::vector<JsonObject> objects;
  for (const Json& element : elements) {
    if (auto object = element.AsObject()) objects.push_back(std::move(*object));
  }
  return objects;
}

// Returns the first match, or null if there is none. The pointer leads into `records` and is valid
// as long as that vector is unchanged.
const JsonObject* FindRecord(const std::vector<JsonObject>& records, std::string_view key,
                             const std::string& code) {
  for (const JsonObject& record : records) {
    if (record.GetAsString(key) == code) return &record;
  }
  return nullptr;
}

bool IsOneOf(const std::string& type, std::initializer_list<std::string_view> types) {
  return std::ranges::find(types, type) != types.end();
}

// Collects the rewards in the order in which they are shown. Each starts as a copy of `base`,
// which carries the pointers to the model and the bonus; its type is already `Present`, so the
// first loop doesn't set one.
std::vector<BonusListItem> ItemsOf(const Bonus& bonus, const BonusListModel& model,
                                   bool withStories) {
  std::vector<BonusListItem> items;
  const BonusListItem base{.model = &model, .BonusData = &bonus};
  for (const Bonus::Present& present : bonus.present_list) {
    BonusListItem item = base;
    item.present = present;
    items.push_back(std::move(item));
  }
  for (const std::string& letter : bonus.letter_list) {
    BonusListItem item = base;
    item.BonusType = BonusListItem::Type::Letter;
    item.letterCd = letter;
    items.push_back(std::move(item));
  }
  // Ranking rows stop here, so their height doesn't count stories either.
  if (!withStories) return items;
  for (const std::string& story : bonus.special_story_list) {
    BonusListItem item = base;
    item.BonusType = BonusListItem::Type::Story;
    item.special_story_cd = story;
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

BonusListModel::BonusListModel(const ScenarioEvent& mst, const JsonArray& avatars,
                               const JsonArray& cards, JsonObject userStatus)
    : master{Objects(avatars), Objects(cards)},
      user{std::move(userStatus)},
      eventtitle(mst.title) {}

// An empty result means that no record has the code, which callers can tell apart from a value of
// 0.
Option<int> BonusListModel::CharmValue(const std::string& avatarItemCd) const {
  const JsonObject* record = FindRecord(master.Avatars, "avatar_item_cd", avatarItemCd);
  return record ? Option<int>(record->GetAsInt("charm_value")) : Option<int>();
}

Option<int> BonusListModel::CardParameter(const std::string& cardCd) const {
  const JsonObject* record = FindRecord(master.Cards, "card_cd", cardCd);
  return record ? Option<int>(record->GetAsInt("parameter")) : Option<int>();
}

ScenarioEventBonusListClearBonus::ScenarioEventBonusListClearBonus(
    const Bonus& bonus, const std::vector<SpecialItem>& specialItems, const BonusListModel& model)
    : bonusListData(&bonus),
      ClearItem(ItemsOf(bonus, model, true)),
      EventRouteCd(model.user.UserStatus.GetAsString("event_route_cd")),
      model(&model) {
  // Without a record the defaults stay: not received, and a `limitTime` of -1, which
  // `GetCountdown` reads as finished.
  if (const SpecialItem* record =
          FindBy(specialItems, &SpecialItem::special_item_cd, bonus.event_bonus_cd)) {
    getFlg = record->get_flg;
    isLimitFlg = record->is_limit_flg;
    limitTime = record->limit_time;
  }
  // The first four types set both flags, while "egb" and "esb" set `EarlyBonus` alone. The
  // difference matters to `GetCountdown` when no route is chosen.
  IsEarlyAllEndClearBonus = IsOneOf(bonus.bonus_type, {"eab", "eapb", "easb", "eascb"});
  EarlyBonus = IsEarlyAllEndClearBonus || IsOneOf(bonus.bonus_type, {"egb", "esb"});
  // Needs `ClearItem` and `EarlyBonus` to be final. Three rewards of an early bonus give 172 * 3 +
  // 150 + 60 = 726, and 666 if it isn't early. The same flag decides whether a countdown is shown,
  // so the room and the text go together.
  Height = BonusListItem::kHeight * std::ssize(ClearItem) + kClearBonusFrame +
           (EarlyBonus ? kEarlyBonusCountdown : 0);
}

auto ScenarioEventBonusListClearBonus::GetCountdown() const -> Option<Countdown> {
  if (!EarlyBonus) return {};
  // Comes before the check for a finished bonus: with no route, an "egb" bonus asks for one even
  // if `getFlg` is 1. An "eab" bonus doesn't depend on the route and goes on to the next check.
  if (EventRouteCd.empty() && !IsEarlyAllEndClearBonus) {
    return Countdown{"SCENARIO_EVENT_BONUS_LIST_NOT_SELECT_ROUTE"};
  }
  if (getFlg == 1 || limitTime == -1) return Countdown{"SCENARIO_EVENT_BONUS_LIST_BONUS_FINISHED"};
  // With `getFlg` 0 and `limitTime` 5400, the text gets 5400 seconds. A limit of 0 also ends up
  // here, as just -1 means finished.
  return Countdown{"SCENARIO_EVENT_BONUS_LIST_RANKING_TIME_FORMAT", limitTime};
}

// `Height` reads `RankingItem`, which works because the class declares `RankingItem` first.
// Members are initialized in that order, whatever this list says.
ScenarioEventBonusListRankingBonus::ScenarioEventBonusListRankingBonus(const Bonus& bonus,
                                                                       const BonusListModel& model)
    : bonusListData(&bonus),
      RankingItem(ItemsOf(bonus, model, false)),
      model(&model),
      Height(BonusListItem::kHeight * std::ssize(RankingItem) + kRankingBonusFrame) {}

// With `from` 1 and `to` 1000, "%START%" becomes "1" and "%END%" becomes "1,000". A text without
// these marks is returned as it is.
std::string ScenarioEventBonusListRankingBonus::Description() const {
  // The places as every rank of the game is written: "第1,000名".
  std::string text =
      ReplaceAll(bonusListData->detail_word, "%START%", formats::Amount(bonusListData->from));
  return ReplaceAll(text, "%END%", formats::Amount(bonusListData->to));
}

BonusListPages BuildBonusListPages(const ScenarioEvent& mst,
                                   const std::vector<SpecialItem>& specialItems,
                                   const BonusListModel& model) {
  // Sorts pointers rather than copies, because the rows keep the address of their bonus and need
  // it to be the one inside `mst`.
  std::vector<const Bonus*> bonuses;
  for (const Bonus& bonus : mst.bonus_list) bonuses.push_back(&bonus);
  // Stable, so bonuses with equal numbers keep the event's order. Numbers 3, 0, 1, 3 come out as
  // 1, then the first 3, then the second, with the 0 skipped below.
  std::ranges::stable_sort(bonuses, {}, &Bonus::order_no);
  BonusListPages pages;
  for (const Bonus* bonus : bonuses) {
    if (bonus->order_no == 0) continue;
    if (IsOneOf(bonus->bonus_type,
                {Bonus::BonusType::BonusTypeRanking, Bonus::BonusType::BonusTypeVoteRanking})) {
      pages.ranking.emplace_back(*bonus, model);
    } else {
      pages.clear.emplace_back(*bonus, specialItems, model);
    }
  }
  return pages;
}

}  // namespace meridian::scenario_event
