#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "scenes/shop/purchase/purchase_offer.h"

// The rows of the item shop and the rules that decide which of them can be bought.
namespace meridian::shop::item_shop {

/// One held item of "item/list".
struct ItemList {
  std::string itemCd;
  int64_t itemCount = 0;
};

/// The player's purchases under one row's limit, from "shop/getlimititem".
struct ShopLimitItem {
  std::string shopItemCd;
  std::string constraintType;
  int64_t buyCount = 0;
  int64_t buyLimit = 0;
};

/// The fixed tables of the item shop.
struct ItemShopConfig {
  static constexpr int64_t MAX_STAMINA_POINT = 100;
  static constexpr int64_t MAX_LOVE_A_POINT = 100;
  static constexpr int64_t MAX_LOVE_B_POINT = 100;
  static constexpr int64_t MAX_INVENTORY_COUNT = 99999;

  /// The status fields that one item of a category raises; none for a category without effect.
  static const std::vector<std::string>* FindEffectTargets(const std::string& itemCategoryCd);
};

/// Values of "shop_category_cd".
namespace ShopCategory {
inline constexpr char StaminaRecover[] = "2";
inline constexpr char ParameterUpItem[] = "4";
inline constexpr char FavorableUpItem[] = "5";
inline constexpr char ScenarioParameterUpItem[] = "10";
inline constexpr char ShopStorySale[] = "13";
inline constexpr char CollectItem[] = "15";
}  // namespace ShopCategory

/// One row of the list: a row of "shop/item" with the player's data that decides it.
struct ShopItem {
  static constexpr float kHeight = 170;
  static constexpr float kHeightWithNotice = 230;

  ShopItem() = default;
  /// `itemMst` is the row of "item/mst" that the row names.
  ShopItem(const JsonObject& row, const JsonObject& itemMst);

  /// Works out the notice and whether the row can be bought, by the first rule that refuses.
  void SetUserDatas(const UserStatus& status, const ItemList* held, const ShopLimitItem* limit);
  bool IsPaidInGems() const { return pointPrice != 0; }
  bool IsStored() const { return immediateUseFlg == 0; }
  /// What the purchase dialog sells, with every cap on the count.
  PurchaseOffer ToOffer(const UserStatus& status) const;
  /// The rows that a count would change: the held count, or the status fields raised.
  std::vector<ValueChange> Preview(const UserStatus& status, int count) const;
  std::vector<ValueChange> Finish(const UserStatus& before, const UserStatus& after,
                                  int count) const;

  std::string shopItemCd;
  std::string shopItemName;
  std::string shopItemDescription;
  std::string shopCategoryCd;
  std::string itemCd;
  int64_t itemEffect = 0;
  int64_t pointPrice = 0;
  int64_t goldPrice = 0;
  int64_t oneTimeLimitCount = 0;
  int64_t orderNo = 0;
  int64_t start = 0;
  int64_t end = 0;
  int64_t immediateUseFlg = 0;
  std::string itemCategoryCd;
  const std::vector<std::string>* itemEffectTarget = nullptr;
  /// The scenario event whose goods the row is, by its "event_cd" or its item's; empty for none.
  /// Its parameter is the one that the row raises.
  std::string eventCd;

  int64_t userItemCount = 0;
  std::string constraintType;
  int64_t buyCount = 0;
  int64_t buyLimit = 0;
  std::string attention;
  bool isDisabled = false;
  float height = kHeight;
};

/// The rows that "shop/item" shows now, in order. A row whose item the master lacks is left out
/// with a warning.
std::vector<ShopItem> SelectRows(const std::vector<JsonObject>& shopRows,
                                 const std::vector<JsonObject>& itemMst, int64_t now);

/// The player's data of each row, from the replies of "item/list" and "shop/getlimititem".
struct UserItems {
  UserItems(const JsonObject& itemList, const JsonObject& limits);
  void Apply(std::vector<ShopItem>& rows, const UserStatus& status) const;

  std::map<std::string, ItemList> held;
  std::map<std::string, ShopLimitItem> limits;
};

}  // namespace meridian::shop::item_shop
