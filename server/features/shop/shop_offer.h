#pragma once

#include <string>

#include "server/core/action.h"

// What the shops sell: the rows of "shop/item" and the bundles of "shop/combinedsale".
namespace meridian::server {

struct ShopOffer {
  /// A bundle's "buy_limit" below 0, or a row's below 1.
  static constexpr int64_t kNoLimit = -1;

  /// A row of "shop/item", else a bundle, else an avatar item of "avatar/mst", whose
  /// "shop_item_cd" is `code`; none when none is.
  static Option<ShopOffer> Find(const MasterCall& call, const std::string& code);

  bool IsOnSale(int64_t now) const;
  /// A row or bundle is sold for one currency; an avatar item for each that it has a price in.
  bool IsPaidInGems() const { return pointPrice != 0; }
  bool IsDaily() const { return constraintType == "daily"; }

  std::string code;
  /// The "shop/item" row, or the bundle of the set sale or scenario sale.
  JsonObject row;
  bool isBundle = false;
  /// An avatar item, the row being its "avatar/mst" row: sold one at a time, for gems or gold.
  bool isAvatar = false;
  int64_t pointPrice = 0;
  int64_t goldPrice = 0;
  /// At most so many in one purchase; 0 for no such limit.
  int64_t oneTimeLimit = 0;
  int64_t buyLimit = kNoLimit;
  std::string constraintType;
  /// The sale's period within which the row's or bundle's own lies; `end` 0 never ends.
  int64_t start = 0;
  int64_t end = 0;
  bool isShown = true;
};

/// The rows of "shop/item" as the client is given them: an event's goods, by their "event_cd",
/// end with the event when it ends early.
JsonArray ListShopRows(const MasterCall& call);

/// How many the player has bought, of all time or today when the limit is daily.
int64_t CountBought(const Call& call, const ShopOffer& offer);
void RecordPurchase(Call& call, const ShopOffer& offer, int64_t count);

}  // namespace meridian::server
