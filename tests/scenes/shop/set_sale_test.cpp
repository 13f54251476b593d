/*
 * Checks how set sales are built from the user's list and the master, what a bundle offers under
 * its purchase limit, and which banners show. Times are compared with a fixed kNow that is passed
 * in. Sales and banners treat their end differently, so the two boundary tests are not
 * interchangeable.
 */
#include "scenes/shop/set_sale/set_sale_models.h"

#include "tests/support/engine_test.h"

namespace meridian::shop::set_sale {
namespace {

using SetSaleTest = EngineTest;

constexpr int64_t kNow = 5000;

JsonObject UserSale(const char* code, int64_t end, JsonArray bundles = {}) {
  return {
      {"combinedsale_cd", code}, {"start", 0}, {"end", end}, {"combinedsale_item_list", bundles}};
}

JsonObject Master(const char* code) {
  const JsonObject bundle{{"combinedsale_item_cd", "b"},
                          {"item_name", "籃子"},
                          {"one_time_limit_count", 99},
                          {"gold_price", 100}};
  return {{"combinedsale_cd", code},
          {"sale_name", code},
          {"combinedsale_item_list", JsonArray{bundle}}};
}

TEST_F(SetSaleTest, ListsRunningSalesThatTheMasterKnows) {
  // Of these, "ended" stops exactly at kNow and is already over, "later" has one left, and an end
  // of 0 never closes. "unknown" is running but has no master, so it is left out. The rest keep
  // the order of the list.
  const JsonObject list{
      {"combinedsale_list", JsonArray{UserSale("ended", kNow), UserSale("open", 0),
                                      UserSale("unknown", 0), UserSale("later", kNow + 1)}}};
  const std::vector<JsonObject> masters{Master("ended"), Master("open"), Master("later"),
                                        Master("open")};
  std::string codes;
  for (const auto& sale : BuildSales(list, masters, {}, kNow)) codes += sale.combinedsaleCd + " ";
  EXPECT_EQ(codes, "open later ");
  // Counted before the further calls below, which could add lines of their own.
  EXPECT_EQ(CountLogLines("open"), 1);  // The doubled master is reported.
  // The third argument narrows the result to one sale code; the empty braces above set no such
  // filter.
  EXPECT_EQ(BuildSales(list, masters, "later", kNow).size(), 1u);
  EXPECT_TRUE(BuildSales(list, masters, "", kNow).empty());
}

TEST_F(SetSaleTest, ABundleOffersWhatItsLimitLeaves) {
  struct Case {
    int64_t limit, bought, cap;
    bool soldOut;
    std::string notice;
  };
  // Without a limit (-1) the cap is 30, not the one-time limit of 99. Otherwise it is what the
  // limit leaves, 3 - 2 = 1. A limit of 0 does not mean unlimited: the bundle is sold out before
  // anything is bought.
  const Case cases[] = {
      {-1, 0, 30, false, ""},
      {3, 2, 1, false, "每人限購 3 次，還可以購買 1 次。"},
      {3, 3, 0, true, "每人限購 3 次，已達購買上限。"},
      {0, 0, 0, true, "每人限購 0 次，已達購買上限。"},
  };
  for (const Case& each : cases) {
    CombinedsaleItemList bundle{
        .buyCount = each.bought, .buyLimit = each.limit, .goldPrice = 100, .oneTimeLimitCount = 99};
    const PurchaseOffer offer = bundle.ToOffer();
    EXPECT_EQ(offer.countCap, each.cap) << each.limit << "/" << each.bought;
    EXPECT_EQ(offer.isSoldOut, each.soldOut) << each.limit << "/" << each.bought;
    EXPECT_EQ(offer.notice, each.notice) << each.limit << "/" << each.bought;
  }
}

TEST_F(SetSaleTest, BannersShowWithinTheirWindowAndSayHowLong) {
  const auto banner = [](const char* code, int64_t order, int64_t end, JsonObject extra = {}) {
    JsonObject record{{"banner_cd", code}, {"order", order}, {"start", 0}, {"end", end}};
    for (const auto& [key, value] : extra) record.Set(key, value);
    return record;
  };
  // A banner is still shown at its very end, kNow, and drops out one later. The result is sorted
  // by the order field, so "a" comes before "b"; "gone" has the lowest order and would lead if it
  // were kept.
  const JsonObject reply{
      {"banner_list",
       JsonObject{{"combinedsale", JsonArray{banner("b", 2, kNow, {{"text", "月底為止"}}),
                                             banner("a", 1, 0), banner("gone", 0, kNow - 1)}}}}};
  const auto banners = Banner::Make(reply, kNow);
  ASSERT_EQ(banners.size(), 2u);
  EXPECT_EQ(banners[0].Code, "a");
  EXPECT_TRUE(banners[0].InDefilePeriod());
  EXPECT_EQ(banners[0].ToLimitFormat(), "");
  EXPECT_EQ(banners[1].ToLimitFormat(), "月底為止");
}

}  // namespace
}  // namespace meridian::shop::set_sale
