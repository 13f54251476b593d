#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "foundation/json/json_rows.h"
#include "scenes/shop/purchase/purchase_offer.h"

// The parameter items: held ones to use, and the shop's rows that sell them. The event's love
// items are the same shop with another category.
namespace meridian::shop::parameter_item {

/// Which items the shop deals in.
struct ParameterShopKind {
  /// "category_cd" of "item/mst".
  std::string itemCategoryCd = "nml_003";
  /// "shop_category_cd" of "shop/item".
  std::string shopCategoryCd = "4";
  /// The scenario event whose goods it deals in, by the "event_cd" of the rows; empty for the
  /// goods of any or none. Two events each sell their own love items.
  std::string eventCd;

  /// The status fields that one item raises, from the item shop's table.
  const std::vector<std::string>& GetTargets() const;
};

/// A row of either tab: its height, and the notice of one out of its period.
struct Availability {
  static constexpr float kHeight = 205;
  static constexpr float kDisabledHeight = 255;

  /// `end` 0 never ends.
  static Availability Of(int64_t start, int64_t end, int64_t now, const char* noticeKey);

  bool isDisabled = false;
  std::string attention;
  float height = kHeight;
};

/// A held item of the use tab.
struct ItemList {
  std::string itemCd;
  int64_t itemCount = 0;
  std::string itemName;
  std::string description;
  int64_t itemEffect = 0;
  int64_t useLimit = 0;
  Availability availability;

  /// The most that one use may take; below 2 the count stays 1.
  int64_t CountChoices() const;
};

/// A row of the buy tab.
struct ShopItem {
  std::string shopItemCd;
  std::string shopItemName;
  std::string shopItemDescription;
  std::string itemCd;
  int64_t itemEffect = 0;
  int64_t pointPrice = 0;
  int64_t goldPrice = 0;
  int64_t oneTimeLimitCount = 0;
  int64_t orderNo = 0;
  /// So many can be bought in all or in a day ("buy_limit").
  bool isLimited = false;
  /// The scenario event whose goods it is; empty for none.
  std::string eventCd;
  Availability availability;

  PurchaseOffer ToOffer() const;
};

/// The held items of the kind, by item code. Items that the master lacks are left out with a
/// warning, and so are another event's.
std::vector<ItemList> ListHeld(const JsonObject& itemList, const RowsByCode& itemMst,
                               const ParameterShopKind& kind, int64_t now);
/// The event whose goods the items of the kind are: the kind's, else the one that the "event_cd"
/// of their master rows names; empty when they name none, or more than one.
std::string FindGoodsEvent(const RowsByCode& itemMst, const ParameterShopKind& kind);
/// The shop's rows of the kind that are on show, by "order_no": those that sell an item of the
/// kind, of the kind's event if it has one. A row's event is its "event_cd", else its item's.
std::vector<ShopItem> ListOnSale(const std::vector<JsonObject>& shopRows, const RowsByCode& itemMst,
                                 const ParameterShopKind& kind, int64_t now);

}  // namespace meridian::shop::parameter_item
