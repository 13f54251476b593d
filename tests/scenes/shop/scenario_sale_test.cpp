/*
 * Checks how a scenario sale is joined from a user's record and its master, which bundles it keeps
 * and shows, and how many of one can be bought. The helpers build both sides as JSON, and the
 * tests pass the current time in as kNow, so no clock is involved. Style parsing, the names of
 * exchanged cards and the rounding of the thumbnail row are tested as plain functions, without a
 * scene.
 */
#include "scenes/shop/purchase/purchase_offer.h"
#include "scenes/shop/scenario_sale/scenariosale_models.h"
#include "scenes/shop/scenario_sale/thumbnail_carousel.h"
#include "tests/support/core_test.h"

namespace meridian::scenario_sale {
namespace {

constexpr int64_t kNow = 1000;

JsonObject Record(const std::string& code, int64_t start, int64_t end, JsonArray items = {}) {
  return {
      {"combinedsale_cd", code}, {"start", start}, {"end", end}, {"combinedsale_item_list", items}};
}

JsonObject Master(const std::string& code, JsonArray items = {}) {
  return {{"combinedsale_cd", code}, {"sale_name", "舞會"}, {"combinedsale_item_list", items}};
}

// The defaults make a bundle that is running at kNow; a field passed in replaces the default of
// the same key.
JsonObject Bundle(const std::string& code, JsonObject fields = {}) {
  JsonObject bundle{{"combinedsale_item_cd", code}, {"start", 0}, {"end", kNow + 10}};
  for (const auto& [key, value] : fields) bundle.Set(key, value);
  return bundle;
}

std::string Codes(const ShopScenariosale& sale) {
  std::string codes;
  for (const SaleItem& item : sale.combinedsaleItemList) codes += item.combinedsaleItemCd;
  return codes;
}

TEST(ScenarioSale, FindsOnlyARunningSaleWithItsMaster) {
  const std::vector<JsonObject> masters{Master("a"), Master("b")};
  // The start counts as inside the period and the end as outside: a sale starting at kNow runs,
  // one ending at kNow is over.
  EXPECT_TRUE(FindSale("a", masters, {Record("a", kNow, 0)}, kNow));  // An open end.
  EXPECT_TRUE(FindSale("a", masters, {Record("a", 0, kNow + 1)}, kNow));
  EXPECT_FALSE(FindSale("a", masters, {Record("a", kNow + 1, 0)}, kNow));
  EXPECT_FALSE(FindSale("a", masters, {Record("a", 0, kNow)}, kNow));
  EXPECT_FALSE(FindSale("c", masters, {Record("c", 0, 0)}, kNow));  // No master.
  EXPECT_FALSE(FindSale("b", masters, {Record("a", 0, 0)}, kNow));  // No record.
}

TEST(ScenarioSale, DropsBundlesWithoutAMasterAndOrdersTheRest) {
  // By the first rows y has order 1 and x and z both have 2, so y leads and the tie keeps the
  // record's order, x before z. Had the second x row with order 0 won, the result would be "xyz".
  // The code "lost" has no master row and drops out.
  const JsonArray masters{Bundle("x", {{"order_no", 2}}), Bundle("y", {{"order_no", 1}}),
                          Bundle("z", {{"order_no", 2}}), Bundle("x", {{"order_no", 0}})};
  const auto sale =
      FindSale("a", {Master("a", masters)},
               {Record("a", 0, 0, {Bundle("x"), Bundle("lost"), Bundle("z"), Bundle("y")})}, kNow);
  ASSERT_TRUE(sale);
  EXPECT_EQ(Codes(*sale), "yxz");  // Of the doubled master the first row holds.
}

TEST(ScenarioSale, ListsContentsByOrderThenByKind) {
  const auto content = [](const char* code, int order) {
    return JsonObject{{"present_cd", code}, {"order_no", order}};
  };
  // Three entries share order 1, so their kind decides: still, then letter, then present. The
  // order number comes first, which is why the two stories land at opposite ends.
  const SaleItem item(
      Bundle("x"), {{"present_list", JsonArray{content("present", 1)}},
                    {"letter_list", JsonArray{content("letter", 1)}},
                    {"still_list", JsonArray{content("still", 1)}},
                    {"special_story_list", JsonArray{content("story", 2), content("first", 0)}}});
  std::string codes;
  for (const auto& entry : item.presentList) codes += entry.presentCd + " ";
  EXPECT_EQ(codes, "first still letter present story ");
}

TEST(ScenarioSale, ShowsABundleWithinItsPeriodAndItsTimeLimit) {
  struct Case {
    JsonObject fields;
    bool shown;
  };
  // The time limit counts from the start: kNow - 10 plus 10 is kNow, already over, while plus 11
  // leaves one. In those two cases the default end of kNow + 10 still lies ahead, so the limit
  // alone decides.
  const Case cases[] = {
      {{{"start", kNow}, {"end", kNow + 1}}, true},
      {{{"end", kNow}}, false},
      {{{"end", 0}}, false},  // Unlike a sale, a bundle has no open end.
      {{{"start", kNow - 10}, {"limit_time", 10}}, false},
      {{{"start", kNow - 10}, {"limit_time", 11}}, true},
  };
  for (const Case& each : cases) {
    // Both arguments carry the fields of the case, so the result does not depend on which side the
    // item reads them from.
    const SaleItem item(Bundle("x", each.fields), each.fields);
    EXPECT_EQ(item.IsShown(kNow), each.shown) << each.fields.Serialize();
  }
}

TEST(ScenarioSale, ReadsTheStyleFile) {
  ShopScenariosale sale({}, {});
  // 300 is 256 + 44, so red becomes 44. A channel left out counts as 0, and a colour left out
  // altogether stays clear.
  ParseStyleJson(Json::Parse(R"({"appeal_text": {"text": "限時", "color": {"r": 300, "g": 0,
      "b": 255, "a": 255}}, "description": {"color": {"r": 51, "a": 255}}})")
                     .Members(),
                 sale);
  EXPECT_EQ(sale.appealText, "限時");
  EXPECT_EQ(sale.appealTextColor, Color::FromBytes(44, 0, 255, 255));  // The low 8 bits.
  EXPECT_EQ(sale.appealTextBgColor, Color::Clear());
  EXPECT_EQ(sale.descriptionColor, Color::FromBytes(51, 0, 0, 255));
}

TEST(ScenarioSale, CountsAsManyAsTheLimitsAndTheBalanceAllow) {
  struct Case {
    JsonObject bundle;
    int64_t gems;
    int64_t gold;
    int64_t choices;
  };
  // A buy limit of -1 means no limit, yet 5000 / 100 = 50 is still cut to 30, below the one-time
  // limit of 99. With a limit of 5, the count already bought is taken off: 5 - 3 leaves 2,
  // although the gold would pay for 100.
  const JsonObject unlimited{{"point_price", 100}, {"buy_limit", -1}, {"one_time_limit_count", 99}};
  const JsonObject limited{{"gold_price", 10}, {"buy_limit", 5}, {"one_time_limit_count", 10}};
  JsonObject oneLeft = limited;
  oneLeft.Set("buy_count", 4);
  JsonObject twoLeft = limited;
  twoLeft.Set("buy_count", 3);
  const Case cases[] = {
      {unlimited, 5000, 0, 30}, {unlimited, 1000, 0, 10}, {unlimited, 150, 0, 1},
      {twoLeft, 0, 1000, 2},    {oneLeft, 0, 1000, 1},
  };
  for (const Case& each : cases) {
    const SaleItem item(each.bundle, each.bundle);
    shop::PurchaseOffer offer{
        .pointPrice = item.pointPrice, .goldPrice = item.goldPrice, .countCap = GetCountCap(item)};
    const shop::UserStatus status{.gold = each.gold, .point = each.gems};
    EXPECT_EQ(std::max<int64_t>(shop::CountChoices(offer, status), 1), each.choices)
        << each.bundle.Serialize();
  }
}

TEST(ScenarioSale, NamesTheCardsThatWereExchanged) {
  shop::ShopBuyItem reply;
  // The first code of a pair leads to the card's name, the second to the count of what was given
  // for it. Codes that are found nowhere still yield a line, with an empty name and 0.
  reply.substituteList = {{"card_x", "stamp_5"}, {"unknown", "unknown"}};
  const JsonObject presents{{"card_x", JsonObject{{"item_cd", "card_x"}}},
                            {"stamp_5", JsonObject{{"item_cd", "stamp"}, {"item_count", 5}}}};
  const RowsByCode cards{{"card_x", {{"name", "［初遇］索倫"}}}};
  using Lines = std::vector<std::pair<std::string, int64_t>>;
  EXPECT_EQ(ListExchanges(reply, presents, cards), (Lines{{"［初遇］索倫", 5}, {"", 0}}));
}

TEST(ThumbnailCarousel, ComesToRestOnTheNearestWholeThumbnail) {
  // A half goes to the even neighbour, so 0.5 rests at 0 but 1.5 at 2. A position before the row
  // is held at 0.
  const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {-0.7f, 0}, {3.4f, 3}, {2.6f, 3}};
  for (const auto& [position, target] : cases) {
    EXPECT_EQ(RestingTarget(position, 5, 2), target) << position;
  }
}

}  // namespace
}  // namespace meridian::scenario_sale
