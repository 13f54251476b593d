/*
 * Joins the player's records with the master data into the sales and bundles of the set sale
 * screen, reads its banners, and turns a bundle into the offer that a purchase starts from.
 * BuildSales picks the sales and hands each to MakeSale, which filters and sorts the bundles and
 * fills them through MakeBundle. Periods and purchase counts come from the player's record, texts
 * and prices from the master; a sale or bundle without a master is dropped. What is running is
 * judged at the time passed in.
 */
#include "scenes/shop/set_sale/set_sale_models.h"

#include <algorithm>

#include "foundation/json/json_rows.h"
#include "foundation/text/date_time.h"
#include "ui/localize.h"

namespace meridian::shop::set_sale {
namespace {

constexpr int64_t NON_LIMIT_PURCHASE_MAX = 30;

// The start second counts and the end second does not: with 100 to 200, it runs at 100 and 199 but
// not at 200. An end of 0 leaves it open.
bool IsRunning(int64_t start, int64_t end, int64_t now) {
  return start <= now && (end == 0 || now < end);
}

// Order numbers rank entries within one list only; equal ones keep the order in which they came.
void AppendContents(std::vector<std::string>& contents, const JsonObject& bundle,
                    const char* list) {
  std::vector<JsonObject> entries = bundle.GetAsArray(list);
  std::ranges::stable_sort(entries, {},
                           [](const JsonObject& entry) { return entry.GetAsLong("order_no"); });
  for (const JsonObject& entry : entries) contents.push_back(entry.GetAsString("description"));
}

CombinedsaleItemList MakeBundle(const JsonObject& user, const JsonObject& master) {
  CombinedsaleItemList bundle{.itemCd = user.GetAsString("item_cd"),
                              .combinedsaleItemCd = user.GetAsString("combinedsale_item_cd"),
                              .start = user.GetAsLong("start"),
                              .end = user.GetAsLong("end"),
                              .buyCount = user.GetAsLong("buy_count"),
                              .buyLimit = user.GetAsLong("buy_limit"),
                              .itemName = master.GetAsString("item_name"),
                              .shopItemCd = master.GetAsString("shop_item_cd"),
                              .goldPrice = master.GetAsLong("gold_price"),
                              .pointPrice = master.GetAsLong("point_price"),
                              .oneTimeLimitCount = master.GetAsLong("one_time_limit_count"),
                              .description = master.GetAsString("description"),
                              .orderNo = master.GetAsLong("order_no")};
  // The order of these names is the order of the contents in the offer's text.
  for (const char* list : {"present_list", "letter_list", "special_story_list", "still_list"}) {
    AppendContents(bundle.contents, master, list);
  }
  return bundle;
}

ShopListCombinedsale MakeSale(const JsonObject& user, const JsonObject& master, int64_t now) {
  ShopListCombinedsale sale{.combinedsaleCd = user.GetAsString("combinedsale_cd"),
                            .start = user.GetAsLong("start"),
                            .end = user.GetAsLong("end"),
                            .saleName = master.GetAsString("sale_name"),
                            .description = master.GetAsString("description")};
  const RowsByCode bundles =
      KeyRows(master.GetAsArray("combinedsale_item_list"), "combinedsale_item_cd");
  // A running sale stays listed even when none of its bundles passes these checks.
  for (const JsonObject& each : user.GetAsArray("combinedsale_item_list")) {
    if (!IsRunning(each.GetAsLong("start"), each.GetAsLong("end"), now)) continue;
    const auto found = bundles.find(each.GetAsString("combinedsale_item_cd"));
    if (found != bundles.end())
      sale.combinedsaleItemList.push_back(MakeBundle(each, found->second));
  }
  std::ranges::stable_sort(sale.combinedsaleItemList, {}, &CombinedsaleItemList::orderNo);
  return sale;
}

}  // namespace

PurchaseOffer CombinedsaleItemList::ToOffer() const {
  // The cap below is the smaller of the one-time limit and this room. A one-time limit of 5 with 8
  // of 10 bought gives 2; a one-time limit of 0 counts as 1; without a buying limit, 50 is cut to
  // 30. At 10 of 10 the room, and so the cap, is 0.
  const int64_t room = IsLimited() ? buyLimit - buyCount : NON_LIMIT_PURCHASE_MAX;
  std::string notice;
  // Checked before the plain limit, so that a sold-out bundle gets its own notice and not a
  // remaining count of 0.
  if (IsSoldOut()) {
    notice =
        Localize("SALE_LIMIT_COUNT3", buyLimit) + Localize("ATTENTION_LIMIT_REACHED_CANT_PURCHASE");
  } else if (IsLimited()) {
    notice = Localize("SALE_LIMIT_COUNT2", buyLimit) +
             Localize("REMAINING_PURCHASE_COUNT", buyLimit - buyCount);
  }
  std::string listed;
  for (const std::string& content : contents) {
    listed += Localize("COMBINED_SALE_CONTENTS_LIST", content);
  }
  if (listed.starts_with('\n')) listed.erase(0, 1);  // Each item starts a line of its own.
  return {.shopItemCd = shopItemCd,
          .name = itemName,
          .description = listed,
          .pointPrice = pointPrice,
          .goldPrice = goldPrice,
          .countCap = std::min(std::max<int64_t>(oneTimeLimitCount, 1), room),
          .notice = notice,
          .isSoldOut = IsSoldOut()};
}

std::vector<Banner> Banner::Make(const JsonObject& bannerList, int64_t now) {
  std::vector<Banner> banners;
  for (const JsonObject& record : bannerList["banner_list"].Members().GetAsArray("combinedsale")) {
    Banner banner{.Code = record.GetAsString("banner_cd"),
                  .Description = record.GetAsString("description"),
                  .OrderNo = record.GetAsLong("order"),
                  .Start = record.GetAsLong("start"),
                  .End = record.GetAsLong("end"),
                  .Limit = record.GetAsLong("limit"),
                  .DispTxt = record.GetAsString("text"),
                  .ImportantFlg = record.GetAsLong("important_flg"),
                  .SceneName = record["scene"].Members().GetAsString("name"),
                  .SceneParams = record["scene"]["params"].Members()};
    // Here the end second still counts, unlike in IsRunning: a banner that ends at 200 is still
    // listed at 200.
    if (now >= banner.Start && (banner.End >= now || banner.End == 0)) {
      banners.push_back(std::move(banner));
    }
  }
  std::ranges::stable_sort(banners, {}, &Banner::OrderNo);
  return banners;
}

// The banner's own text wins over the date made from Limit, whose month and day are padded, as in
// 03 for March.
std::string Banner::ToLimitFormat() const {
  if (InDefilePeriod()) return "";
  if (!DispTxt.empty()) return DispTxt;
  const DateTime date = UnixTime::FromUnixTime(Limit);
  return Localize("EVENT_TOP_PERIOD", date.Year(), FormatNumber(date.Month(), "D2"),
                  FormatNumber(date.Day(), "D2"));
}

// Keeps the order of the player's list. A given code narrows the result to that sale but does not
// bypass the period or the master check, so the list can come back empty.
std::vector<ShopListCombinedsale> BuildSales(const JsonObject& userList,
                                             const std::vector<JsonObject>& masters,
                                             const std::optional<std::string>& code, int64_t now) {
  const RowsByCode byCode = KeyRows(masters, "combinedsale_cd");
  std::vector<ShopListCombinedsale> sales;
  for (const JsonObject& each : userList.GetAsArray("combinedsale_list")) {
    const std::string saleCode = each.GetAsString("combinedsale_cd");
    if (code && *code != saleCode) continue;
    const auto master = byCode.find(saleCode);
    if (master == byCode.end()) continue;
    if (!IsRunning(each.GetAsLong("start"), each.GetAsLong("end"), now)) continue;
    sales.push_back(MakeSale(each, master->second, now));
  }
  return sales;
}

}  // namespace meridian::shop::set_sale
