/*
 * Reads the status and purchase replies into plain values and answers the shops' questions about
 * them. A status is filled from the base reply first, and the event values are added only when an
 * event reply comes with it; the scenario list is kept whole because the event queries search it
 * again. A purchase reply is laid over an existing status, replacing values rather than adding to
 * them. Lookups by name go through one table of member pointers, so they give the current value of
 * the status they are called on.
 */
#include "scenes/shop/purchase/user_status.h"

#include <algorithm>
#include <map>

namespace meridian::shop {
namespace {

// The "entry_at" of an event that the player has not entered; any other value, 0 included, counts
// as entered.
constexpr int64_t kNotEntered = -1;

using Field = int64_t UserStatus::*;

// Built once, at the first call. The keys view string literals, which live as long as the program.
// A field without an entry here, such as pointFree, cannot be read by name: GetValue gives 0 for
// it and reports nothing.
const std::map<std::string_view, Field>& GetFields() {
  static const std::map<std::string_view, Field> kFields{
      {"staminaPoint", &UserStatus::staminaPoint},
      {"gold", &UserStatus::gold},
      {"point", &UserStatus::point},
      {"lovePA", &UserStatus::lovePA},
      {"lovePB", &UserStatus::lovePB},
      {"lovePC", &UserStatus::lovePC},
      {"gachaPoint", &UserStatus::gachaPoint},
      {"roomAvatarMax", &UserStatus::roomAvatarMax},
      {"minigamePoint", &UserStatus::minigamePoint},
      {"avatarPoint", &UserStatus::avatarPoint},
      {"remainTickets", &UserStatus::remainTickets},
      {"scenarioEventParameter", &UserStatus::scenarioEventParameter},
      {"collectItemParameter", &UserStatus::collectItemParameter},
  };
  return kFields;
}

// The value in the first row. The check comes first because front() of an empty vector is
// undefined.
int64_t GetFirst(const std::vector<JsonObject>& list, std::string_view key) {
  return list.empty() ? 0 : list.front().GetAsLong(key);
}

}  // namespace

// Designated initializers have to follow the order in which the struct declares its fields, so a
// new field goes in the same place in both. The collect value's key is "collect_event_parameter",
// unlike the field's name.
ShopBuyItem ShopBuyItem::FromJson(const JsonObject& data) {
  std::vector<Substitute> substitutes;
  for (const JsonObject& entry : data.GetAsArray<JsonObject>("substitute_list")) {
    substitutes.push_back(
        {entry.GetAsString("get_present_cd"), entry.GetAsString("give_present_cd")});
  }
  return {.point = data.GetAsLong("point"),
          .gold = data.GetAsLong("gold"),
          .itemCd = data.GetAsString("item_cd"),
          .itemCount = data.GetAsLong("item_count"),
          .userAvatarId = data.GetAsString("user_avatar_id"),
          .avatarP = data.GetAsLong("avatar_p"),
          .minigameP = data.GetAsLong("minigame_p"),
          .staminaP = data.GetAsLong("stamina_p"),
          .loveP1 = data.GetAsLong("love_p1"),
          .loveP2 = data.GetAsLong("love_p2"),
          .roomAvatarMax = data.GetAsLong("room_avatar_max"),
          .scenarioEventParameter = data.GetAsLong("scenario_event_parameter"),
          .collectItemParameter = data.GetAsLong("collect_event_parameter"),
          .substituteList = std::move(substitutes)};
}

UserStatus UserStatus::FromJson(const JsonObject& status, int64_t timestamp,
                                const JsonObject& eventStatus) {
  UserStatus user{.nickname = status.GetAsString("nickname"),
                  .charaCd = status.GetAsString("chara_cd"),
                  .avatarCharaCd = status.GetAsString("avatar_chara_cd"),
                  .staminaPoint = status.GetAsLong("stamina_point"),
                  .gold = status.GetAsLong("gold"),
                  .point = status.GetAsLong("point"),
                  .pointFree = status.GetAsLong("point_free"),
                  .pointPurchased = status.GetAsLong("point_purchased"),
                  .lovePA = status.GetAsLong("love_p_a"),
                  .lovePB = status.GetAsLong("love_p_b"),
                  .lovePC = status.GetAsLong("love_p_c"),
                  .gachaPoint = status.GetAsLong("gacha_point"),
                  .avatarCount = status.GetAsLong("avatar_count"),
                  .roomAvatarMax = status.GetAsLong("room_avatar_max"),
                  .minigamePoint = status.GetAsLong("minigame_point"),
                  .avatarPoint = status.GetAsLong("avatar_point"),
                  .storyStatus = status.GetAsLong("story_status"),
                  .remainTickets = status.GetAsLong("remain_tickets"),
                  .timestamp = timestamp};
  // Without an event reply the scenario list stays empty and both event values stay 0, so
  // IsEntryScenarioEvent gives false and GetEnteredScenarioEventParameter gives 0.
  if (eventStatus.empty()) return user;
  user.scenarioStatus = eventStatus.GetAsArray("scenario");
  // This is the first row's value, entered or not, while GetEnteredScenarioEventParameter prefers
  // the last entered one. With rows of "entry_at" -1 and value 5, then "entry_at" 100 and value 8,
  // this field holds 5 and that method gives 8.
  user.scenarioEventParameter = GetFirst(user.scenarioStatus, "event_parameter");
  user.collectItemParameter =
      GetFirst(eventStatus.GetAsArray("collect"), "collect_event_parameter");
  return user;
}

bool UserStatus::IsEntryScenarioEvent() const {
  return std::ranges::any_of(scenarioStatus, [](const JsonObject& event) {
    return event.GetAsLong("entry_at") != kNotEntered;
  });
}

int64_t UserStatus::GetEnteredScenarioEventParameter(std::string_view goodsEventCd) const {
  if (!goodsEventCd.empty()) {
    const auto goods = std::ranges::find_if(scenarioStatus, [&](const JsonObject& event) {
      return event.GetAsString("event_cd") == goodsEventCd;
    });
    // The goods' event wins even when it is not entered. A code that the list lacks falls through
    // to the search below.
    if (goods != scenarioStatus.end()) return goods->GetAsLong("event_parameter");
  }
  // Searching from the back makes the first match the last entered row of the list.
  const auto entered = std::ranges::find_if(
      scenarioStatus.rbegin(), scenarioStatus.rend(),
      [](const JsonObject& event) { return event.GetAsLong("entry_at") != kNotEntered; });
  return entered == scenarioStatus.rend() ? 0 : entered->GetAsLong("event_parameter");
}

int64_t UserStatus::GetValue(std::string_view field) const {
  const auto found = GetFields().find(field);
  // The table holds a pointer to a member, not a value; this->* applies it to this status.
  return found == GetFields().end() ? 0 : this->*found->second;
}

// The reply holds totals, not differences: with 500 gold and a reply of 300, gold becomes 300. The
// reply numbers the love points where the status letters them, 1 for A and 2 for B. Fields not
// named here, such as lovePC and pointFree, keep their old values.
void UserStatus::UpdateUserStatusByShopBuyItem(const ShopBuyItem& bought) {
  point = bought.point;
  gold = bought.gold;
  avatarPoint = bought.avatarP;
  minigamePoint = bought.minigameP;
  staminaPoint = bought.staminaP;
  lovePA = bought.loveP1;
  lovePB = bought.loveP2;
  roomAvatarMax = bought.roomAvatarMax;
  scenarioEventParameter = bought.scenarioEventParameter;
  collectItemParameter = bought.collectItemParameter;
}

}  // namespace meridian::shop
