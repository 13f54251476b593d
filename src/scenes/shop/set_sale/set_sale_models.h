#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "scenes/shop/purchase/purchase_offer.h"

// The set sales: bundles of presents, letters, stories and stills, each sold for one price.
namespace meridian::shop::set_sale {

/// One bundle of a running sale.
struct CombinedsaleItemList {
  /// Below 0: no limit.
  bool IsLimited() const { return buyLimit >= 0; }
  bool IsSoldOut() const { return IsLimited() && buyCount >= buyLimit; }
  /// The purchase dialog's offer: 30 at most of an unlimited bundle, else what is left of it.
  PurchaseOffer ToOffer() const;

  std::string itemCd;
  std::string combinedsaleItemCd;
  int64_t start = 0;
  int64_t end = 0;
  int64_t buyCount = 0;
  int64_t buyLimit = -1;
  std::string itemName;
  std::string shopItemCd;
  int64_t goldPrice = 0;
  int64_t pointPrice = 0;
  int64_t oneTimeLimitCount = 0;
  std::string description;
  int64_t orderNo = 0;
  /// The descriptions of the presents, then the letters, special stories and stills, each list
  /// in its "order_no".
  std::vector<std::string> contents;
};

/// One running set sale.
struct ShopListCombinedsale {
  std::string combinedsaleCd;
  int64_t start = 0;
  int64_t end = 0;
  std::string saleName;
  std::string description;
  std::vector<CombinedsaleItemList> combinedsaleItemList;
};

/// A banner above the sales.
struct Banner {
  /// The banners of the "combinedsale" list that show at `now`, by "order".
  static std::vector<Banner> Make(const JsonObject& bannerList, int64_t now);

  /// Neither an end date nor a text: the banner says that the sale is on.
  bool InDefilePeriod() const { return Limit == 0 && DispTxt.empty(); }
  std::string ToLimitFormat() const;

  std::string Code;
  std::string Description;
  int64_t OrderNo = 0;
  int64_t Start = 0;
  int64_t End = 0;
  int64_t Limit = 0;
  std::string DispTxt;
  int64_t ImportantFlg = 0;
  std::string SceneName;
  JsonObject SceneParams;
};

/// The sales of "shop/listcombinedsale" that run at `now` and that the master knows, in reply
/// order; only the one of `code` when it is given. Doubled master codes: the first stands.
std::vector<ShopListCombinedsale> BuildSales(const JsonObject& userList,
                                             const std::vector<JsonObject>& masters,
                                             const std::optional<std::string>& code, int64_t now);

}  // namespace meridian::shop::set_sale
