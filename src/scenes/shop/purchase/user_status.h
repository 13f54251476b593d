#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/json.h"

// The player's balances as every shop sees them.
namespace meridian::shop {

/// The data of "shop/buyitem": each value as it stands after the purchase.
struct ShopBuyItem {
  /// A present of a bundle that the player had already, and the one given in its place.
  struct Substitute {
    std::string getPresentCode;
    std::string givePresentCode;
  };

  static ShopBuyItem FromJson(const JsonObject& data);

  int64_t point = 0;
  int64_t gold = 0;
  std::string itemCd;
  int64_t itemCount = 0;
  std::string userAvatarId;
  int64_t avatarP = 0;
  int64_t minigameP = 0;
  int64_t staminaP = 0;
  int64_t loveP1 = 0;
  int64_t loveP2 = 0;
  int64_t roomAvatarMax = 0;
  int64_t scenarioEventParameter = 0;
  int64_t collectItemParameter = 0;
  std::vector<Substitute> substituteList;
};

/// The player's status, from "user/status" or "user/statusmin", and "user/eventstatus" when the
/// screen asks for it; another player's from "friend/status". A screen that asks only for the
/// smaller status reads zeros for the rest.
struct UserStatus {
  static UserStatus FromJson(const JsonObject& status, int64_t timestamp,
                             const JsonObject& eventStatus = {});

  /// Whether the player has entered a running scenario event. An entry without "entry_at"
  /// counts as entered.
  bool IsEntryScenarioEvent() const;
  /// The "event_parameter" of the last scenario event that she has entered, counted as
  /// `IsEntryScenarioEvent` counts; 0 when there is none. A shop whose goods are one event's,
  /// `goodsEventCd`, takes that event's where the status lists it, entered or not: its purchases
  /// raise that one, and their replies report it.
  int64_t GetEnteredScenarioEventParameter(std::string_view goodsEventCd = {}) const;
  /// A status value by the name that the shops' tables give it, such as "staminaPoint"; 0 for a
  /// name that is none of them.
  int64_t GetValue(std::string_view field) const;
  /// Takes the values that the purchase reply carries; the others wait for the next reload.
  void UpdateUserStatusByShopBuyItem(const ShopBuyItem& bought);

  std::string nickname;
  /// The partner.
  std::string charaCd;
  /// The keeper whose avatar she dresses; "1000" while she has chosen none.
  std::string avatarCharaCd;
  int64_t staminaPoint = 0;
  int64_t gold = 0;
  /// Gems, free and purchased together.
  int64_t point = 0;
  int64_t pointFree = 0;
  int64_t pointPurchased = 0;
  int64_t lovePA = 0;
  int64_t lovePB = 0;
  int64_t lovePC = 0;
  int64_t gachaPoint = 0;
  /// The avatar items that she owns, and the room for them.
  int64_t avatarCount = 0;
  int64_t roomAvatarMax = 0;
  int64_t minigamePoint = 0;
  int64_t avatarPoint = 0;
  int64_t storyStatus = 0;
  int64_t remainTickets = 0;
  /// The server's time of the reply, in Unix seconds.
  int64_t timestamp = 0;
  int64_t scenarioEventParameter = 0;
  int64_t collectItemParameter = 0;
  /// The "scenario" list of "user/eventstatus", whole.
  std::vector<JsonObject> scenarioStatus;
};

}  // namespace meridian::shop
