#pragma once

#include <vector>

#include "foundation/json/json.h"
#include "foundation/text/game_formats.h"
#include "scenes/shop/purchase/purchase_flow.h"

// Room in the closet of avatar items, bought for gems: the present box offers it when the closet
// is full, and the closet offers it itself.
namespace meridian::closet {

/// The item that adds room in the closet.
inline constexpr char ItemCodeCloset[] = "cex_001_001";

/// The first row of "shop/item" that sells it; empty when none does.
Option<JsonObject> FindClosetShopRow(const std::vector<JsonObject>& shopRows);

/// The purchase dialog with the closet's size before and after, the gem check that leads to the
/// gem shop, "shop/buyitem" and the finish dialog. `items` is a loaded item picture package; a
/// screen may name its own texts for the shortage of gems, and the digits of its change rows.
Task<shop::PurchaseResult> BuyClosetRoom(
    Owner owner, const JsonObject& shopRow, const shop::UserStatus& status,
    PackageDataRequest items, std::optional<shop::ShortageTexts> gemShortage = std::nullopt,
    formats::Digits changeDigits = formats::Digits::Plain);

}  // namespace meridian::closet
