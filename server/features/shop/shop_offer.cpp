/*
 * Brings goods from three masters into one shape, ShopOffer, and counts what the player has bought
 * of each. Find looks a code up, and FromRow, FromBundle or FromAvatar fills in its prices, limits
 * and period. A purchase checks IsOnSale and CountBought first and calls RecordPurchase last; the
 * record, kept on the player by shop code, is what the next CountBought reads.
 */
#include "server/features/shop/shop_offer.h"

#include <algorithm>

#include "server/core/clock.h"
#include "server/core/world.h"

namespace meridian::server {
namespace {

constexpr char kPurchases[] = "shop_purchases";

// The end itself is outside: a period from 100 to 200 holds 199 but not 200.
bool IsWithin(int64_t now, int64_t start, int64_t end) {
  return start <= now && (end == 0 || now < end);
}

ShopOffer FromRow(const JsonObject& row) {
  const int64_t limit = row.GetAsLong("buy_limit");
  return {.code = row.GetAsString("shop_item_cd"),
          .row = row,
          .pointPrice = row.GetAsLong("point_price"),
          .goldPrice = row.GetAsLong("gold_price"),
          .oneTimeLimit = row.GetAsLong("one_time_limit_count"),
          .buyLimit = limit > 0 ? limit : ShopOffer::kNoLimit,
          .constraintType = limit > 0 ? row.GetAsString("constraint_type", "total") : "",
          .start = row.GetAsLong("start"),
          .end = row.GetAsLong("end"),
          .isShown = row.GetAsLong("show_flg") == 1};
}

/// A bundle is on sale while both it and its sale are.
ShopOffer FromBundle(const JsonObject& sale, const JsonObject& bundle) {
  // Unlike in a row of "shop/item", 0 is a real limit here and lets none be bought; a missing or
  // negative one means no limit.
  const int64_t limit = bundle.GetAsLong("buy_limit", ShopOffer::kNoLimit);
  const int64_t saleEnd = sale.GetAsLong("end");
  const int64_t bundleEnd = bundle.GetAsLong("end");
  // An end of 0 is open, so the larger value is then the one that binds: 0 and 500 give 500, while
  // 300 and 500 give 300.
  const int64_t end =
      saleEnd == 0 || bundleEnd == 0 ? std::max(saleEnd, bundleEnd) : std::min(saleEnd, bundleEnd);
  return {.code = bundle.GetAsString("shop_item_cd"),
          .row = bundle,
          .isBundle = true,
          .pointPrice = bundle.GetAsLong("point_price"),
          .goldPrice = bundle.GetAsLong("gold_price"),
          .oneTimeLimit = bundle.GetAsLong("one_time_limit_count"),
          .buyLimit = limit < 0 ? ShopOffer::kNoLimit : limit,
          .constraintType = limit < 0 ? "" : "total",
          .start = std::max(sale.GetAsLong("start"), bundle.GetAsLong("start")),
          .end = end};
}

ShopOffer FromAvatar(const JsonObject& avatar) {
  return {.code = avatar.GetAsString("shop_item_cd"),
          .row = avatar,
          .isAvatar = true,
          .pointPrice = avatar.GetAsLong("point_price"),
          .goldPrice = avatar.GetAsLong("gold_price"),
          .oneTimeLimit = 1,
          .start = avatar.GetAsLong("shop_start"),
          .end = avatar.GetAsLong("shop_end"),
          .isShown = avatar.GetAsLong("show_flg") == 1};
}

/// An event's goods leave the shop when the event ends early, as they do at its natural end: the
/// row's `key` ends then. A row that starts later stays.
void EndWithItsEvent(const MasterCall& call, JsonObject& row, const char* key) {
  const std::string event = row.GetAsString("event_cd");
  if (event.empty()) return;
  const int64_t end = call.world.GetEarlyEnd("event", event);
  if (end == 0 || row.GetAsLong("start") > end) return;
  const int64_t natural = row.GetAsLong(key);
  // An early end of 500 turns both 0 and 800 into 500 but leaves 300, so a row is never prolonged.
  row.Set(key, natural == 0 ? end : std::min(natural, end));
}

// Find and ListShopRows both go through here, so the end that the client is given is the one that
// a purchase is checked against.
JsonObject WithEarlyEnds(const MasterCall& call, JsonObject row) {
  EndWithItsEvent(call, row, "end");
  EndWithItsEvent(call, row, "display_end");
  return row;
}

JsonObject GetRecord(const Call& call, const std::string& code) {
  return call.player.Get(kPurchases)[code].Members();
}

}  // namespace

Option<ShopOffer> ShopOffer::Find(const MasterCall& call, const std::string& code) {
  if (const auto row = call.FindRow("shop/item", "shop_item_cd", code)) {
    return FromRow(WithEarlyEnds(call, *row));
  }
  for (const Json& sale : call.Master("shop/combinedsale").Elements()) {
    const JsonObject members = sale.Members();
    const auto bundle = FindRowIn(members["combinedsale_item_list"], "shop_item_cd", code);
    if (bundle) return FromBundle(members, *bundle);
  }
  // An empty code must not reach the avatar lookup, where it could match an item that has no shop
  // code.
  if (code.empty()) return {};
  if (const auto avatar = call.FindRow("avatar/mst", "shop_item_cd", code)) {
    return FromAvatar(*avatar);
  }
  return {};
}

JsonArray ListShopRows(const MasterCall& call) {
  JsonArray rows;
  for (const Json& row : call.Master("shop/item").Elements()) {
    rows.push_back(WithEarlyEnds(call, row.Members()));
  }
  return rows;
}

bool ShopOffer::IsOnSale(int64_t now) const { return isShown && IsWithin(now, start, end); }

int64_t CountBought(const Call& call, const ShopOffer& offer) {
  const JsonObject record = GetRecord(call, offer.code);
  if (!offer.IsDaily()) return record.GetAsLong("total");
  // A count from another day reads as 0, so nothing has to reset the records when a day begins.
  return record.GetAsLong("day") == StartOfDay(call.now) ? record.GetAsLong("today") : 0;
}

// Checks no limit itself, and keeps both counts whatever kind of limit the offer has. With 7
// bought in all, 3 of them yesterday, buying 2 now writes a total of 9 and 2 for today.
void RecordPurchase(Call& call, const ShopOffer& offer, int64_t count) {
  const JsonObject record = GetRecord(call, offer.code);
  const int64_t today = StartOfDay(call.now);
  const int64_t boughtToday = record.GetAsLong("day") == today ? record.GetAsLong("today") : 0;
  call.player.Table(kPurchases)
      .Set(offer.code, JsonObject{{"total", record.GetAsLong("total") + count},
                                  {"day", today},
                                  {"today", boughtToday + count}});
}

}  // namespace meridian::server
