#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "scenes/shop/purchase/user_status.h"

// The models of the avatar purchase: one avatar item, the room that a full closet needs with it,
// the player's balances, and what the purchase brought. Missing keys give zeros and empty texts.
namespace meridian::buy_avatar {

enum class PaymentMethod { Point = 0, Gold = 1 };

/// A row of "avatar/mst".
struct AvatarItem {
  static AvatarItem Create(const JsonObject& row);

  std::string Code;
  std::string ItemCode;
  std::string Name;
  int64_t Rarity = 0;
  int64_t CharmValue = 0;
  std::string Description;
  std::string GetSituation;
  std::string ItemCategoryCode;
  std::string ItemCategoryName;
  /// None for an item that any keeper may wear.
  std::optional<std::string> ExclusiveCharaCode;
  bool NotCountFlag = false;
  bool InitEquipFlag = false;
  int64_t StartAt = 0;
  int64_t EndAt = 0;
  int64_t GoldPrice = 0;
  int64_t PointPrice = 0;
  std::string ShopItemCode;
  std::string ShopDescription;
  int64_t ShopStartAt = 0;
  int64_t ShopEndAt = 0;
};

/// A row of "shop/item"; for the closet's room, `ItemEffect` is the places it adds.
struct ShopItem {
  static ShopItem Create(const JsonObject& row);

  std::string ShopItemCode;
  std::string ItemCode;
  std::string Name;
  std::string Description;
  int64_t PointPrice = 0;
  int64_t GoldPrice = 0;
  int64_t ItemEffect = 0;
};

/// The state before a purchase. Without room in the closet, `Closet` is the room that it adds.
struct BuyAvatarInfo {
  AvatarItem Avatar;
  std::optional<ShopItem> Closet;
  shop::UserStatus Status;

  bool IsClosetFull() const { return Status.roomAvatarMax < Status.avatarCount + 1; }
};

/// The data of "shop/buyitem": the player's totals after the purchase.
struct ShoppingResult {
  static ShoppingResult Create(const JsonObject& data);

  int64_t Point = 0;
  int64_t Gold = 0;
  std::string ItemCode;
  int64_t Amount = 0;
  int64_t UserAvatarId = 0;
  int64_t CharmValue = 0;
  int64_t TotalMinigamePoint = 0;
  int64_t Stamina = 0;
  int64_t LoveP1 = 0;
  int64_t LoveP2 = 0;
  int64_t AvatarCapacity = 0;
};

/// The category of the shop rows that add room to the closet.
inline constexpr char AvatarStorageUpItemCategoryName[] = "avatar_storage_up_item";

/// The on-sale room with the smallest effect, the first of equals; both ends of a period count,
/// and an end of 0 never comes.
std::optional<JsonObject> ChooseClosetRow(const std::vector<JsonObject>& shopRows, int64_t now);

/// Why the purchase cannot be built from the replies; empty when it can. The room is needed only
/// when the closet is full.
struct InfoOrProblem {
  std::optional<BuyAvatarInfo> info;
  std::string problem;
};
InfoOrProblem BuildInfo(const std::vector<JsonObject>& avatarRows,
                        const std::vector<JsonObject>& shopRows, const JsonObject& status,
                        const std::string& avatarItemCode, int64_t now);

/// The purchase dialog's rows, in order.
enum class BuyRow {
  AvatarThumbnail,
  CharmValueChange,
  ClosetChange,
  PointPriceOnly,
  GoldAndPointPrice,
  Closet,
  PointButton,
  GoldAndPointButton,
  ClosetPointButton,
  ClosetGoldAndPointButton,
};
std::vector<BuyRow> ListBuyRows(bool isClosetFull, bool isPointOnly);

/// What a tap on a payment button leads to: the purchase, or a shortage of the named currency
/// with the amount needed.
struct PaymentCheck {
  bool canBuy = false;
  PaymentMethod shortOf = PaymentMethod::Point;
  int64_t required = 0;
};
PaymentCheck CheckPayment(const BuyAvatarInfo& info, PaymentMethod method, bool withCloset);

/// The result dialog's rows, in order.
enum class ResultRow {
  LeadText,
  CharaMessage,
  CharmChange,
  ClosetChange,
  PointChange,
  GoldChange,
  AvatarChange,
};
std::vector<ResultRow> ListResultRows(PaymentMethod method, bool withCloset,
                                      bool avatarChangeButton);

/// The voice code of a keeper for the purchase ("shop") or for a change of clothes
/// ("avatar_changed"); none outside "1" to "12".
std::optional<std::string> FindVoiceCode(const std::string& section, const std::string& charaCode);

}  // namespace meridian::buy_avatar
