/*
 * Tests the shop for items that raise a parameter: what the player holds of its kind, what it
 * sells, which event its goods belong to and which event's parameter it shows. A ParameterShopKind
 * gives the item category, the shop category and, where needed, an event, and ListHeld, ListOnSale
 * and FindGoodsEvent select by it. Item masters are keyed by code with KeyRows first, since held
 * items and shop rows refer to them by code alone. The final test, in its own namespace, reads the
 * parameter from a parsed user status.
 */
#include "scenes/shop/parameter_item/parameter_item_models.h"

#include "tests/support/engine_test.h"

namespace meridian::shop::parameter_item {
namespace {

using ParameterItemTest = EngineTest;

constexpr int64_t kNow = 700;

// Items a and b lie on either side of kNow: b becomes usable in that very second, while a stops.
// The drink differs only by category and shows what the kind leaves out.
RowsByCode Masters() {
  const auto item = [](const char* code, const char* category, int64_t start, int64_t end) {
    return JsonObject{{"item_cd", code},
                      {"category_cd", category},
                      {"use_limit", 5},
                      {"use_start", start},
                      {"use_end", end}};
  };
  return KeyRows({item("b", "nml_003", kNow, 0), item("a", "nml_003", 0, kNow),
                  item("drink", "nml_002", 0, 0)},
                 "item_cd");
}

TEST_F(ParameterItemTest, HoldsOnlyItsKindInCodeOrderWithTheirPeriods) {
  // Listed out of order on purpose, as the result is sorted by code. The drink belongs to another
  // category, and lost has no master row, so it is skipped with one log line.
  const JsonObject held{
      {"item_list", JsonArray{JsonObject{{"item_cd", "b"}, {"item_count", 7}},
                              JsonObject{{"item_cd", "drink"}, {"item_count", 1}},
                              JsonObject{{"item_cd", "a"}, {"item_count", 1}},
                              JsonObject{{"item_cd", "lost"}, {"item_count", 1}}}}};
  const auto items = ListHeld(held, Masters(), {}, kNow);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].itemCd, "a");
  EXPECT_TRUE(items[0].availability.isDisabled);  // Its use ended now.
  EXPECT_EQ(items[0].availability.height, 255);
  EXPECT_FALSE(items[1].availability.isDisabled);  // Its use starts now.
  // Seven are held, but the item's use_limit of 5 is the smaller number.
  EXPECT_EQ(items[1].CountChoices(), 5);
  EXPECT_EQ(CountLogLines("lost"), 1);

  // The event's shop deals in another category with the same code.
  EXPECT_EQ(ListHeld(held, Masters(), {"nml_002", "4"}, kNow).at(0).itemCd, "drink");
}

TEST_F(ParameterItemTest, SellsShownRowsOfItsCategoryByOrder) {
  const auto row = [](const char* code, const char* category, int64_t order, int64_t shown) {
    return JsonObject{{"shop_item_cd", code},
                      {"item_cd", "a"},
                      {"shop_category_cd", category},
                      {"order_no", order},
                      {"show_flg", shown}};
  };
  std::string codes;
  // The hidden row and the one of another shop category drop out, though their order would put
  // them in front. The second row coded first is ignored, its lower order included. The rows sell
  // item a, whose use has ended at kNow, and are listed all the same.
  for (const ShopItem& each :
       ListOnSale({row("late", "4", 2, 1), row("hidden", "4", 0, 0), row("other", "2", 0, 1),
                   row("first", "4", 1, 1), row("first", "4", 0, 1)},
                  Masters(), {}, kNow)) {
    codes += each.shopItemCd + " ";
  }
  EXPECT_EQ(codes, "first late ");
}

TEST_F(ParameterItemTest, TheGoodsAreTheEventsThatTheirItemsAllName) {
  const auto item = [](const char* code, const char* category, const char* event) {
    return JsonObject{{"item_cd", code}, {"category_cd", category}, {"event_cd", event}};
  };
  const ParameterShopKind love{"nml_008", "10"};
  const struct {
    std::vector<JsonObject> items;
    const char* event;
  } kCases[] = {
      {{item("letter", "nml_008", "stars"), item("tea", "nml_008", "stars"),
        item("book", "nml_003", "harbour")},
       "stars"},
      {{item("letter", "nml_008", "stars"), item("plain", "nml_008", "")}, "stars"},
      {{item("letter", "nml_008", "stars"), item("rope", "nml_008", "harbour")}, ""},
      {{item("plain", "nml_008", "")}, ""},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(FindGoodsEvent(KeyRows(each.items, "item_cd"), love), each.event) << Json(each.items);
  }
}

// Two events sell love items side by side: an event's shop holds and sells its own alone, by the
// row's event or else its item's, and its goods are its event's.
TEST_F(ParameterItemTest, AnEventsShopDealsInItsOwnGoodsAlone) {
  const auto item = [](const char* code, const char* event) {
    return JsonObject{{"item_cd", code}, {"category_cd", "nml_008"}, {"event_cd", event}};
  };
  const RowsByCode items =
      KeyRows({item("wish", "stars"), item("flag", "harbour"), item("bread", "stars")}, "item_cd");
  // Sets no order_no, so the rows tie and the expected lists below follow the order in which they
  // are given.
  const auto row = [](const char* code, const char* itemCd, JsonObject more = {}) {
    more.Set("shop_item_cd", code);
    more.Set("item_cd", itemCd);
    more.Set("shop_category_cd", "10");
    more.Set("show_flg", 1);
    return more;
  };
  const std::vector<JsonObject> rows{row("wish_gold", "wish", {{"buy_limit", 5}}),
                                     row("flag_gold", "flag"),
                                     // A row of the harbour's that sells the star night's bread.
                                     row("bread_gold", "bread", {{"event_cd", "harbour"}})};
  const JsonObject held{
      {"item_list", JsonArray{JsonObject{{"item_cd", "wish"}, {"item_count", 2}},
                              JsonObject{{"item_cd", "flag"}, {"item_count", 1}}}}};
  const struct {
    const char* event;
    const char* held;
    const char* sold;
  } kCases[] = {
      {"stars", "wish ", "wish_gold:stars:limited "},
      {"harbour", "flag ", "flag_gold:harbour bread_gold:harbour "},
      {"", "flag wish ", "wish_gold:stars:limited flag_gold:harbour bread_gold:harbour "},
  };
  for (const auto& each : kCases) {
    const ParameterShopKind kind{"nml_008", "10", each.event};
    std::string heldCodes, soldCodes;
    for (const ItemList& one : ListHeld(held, items, kind, kNow)) heldCodes += one.itemCd + " ";
    for (const ShopItem& one : ListOnSale(rows, items, kind, kNow)) {
      // Joins code, event and limit into one word, so a single comparison checks the selection,
      // the order and both fields.
      soldCodes += one.shopItemCd + ":" + one.eventCd + (one.isLimited ? ":limited " : " ");
    }
    EXPECT_EQ(heldCodes, each.held) << each.event;
    EXPECT_EQ(soldCodes, each.sold) << each.event;
  }
  // The items name both events, which alone would give an empty answer; the event set in the kind
  // settles it.
  EXPECT_EQ(FindGoodsEvent(items, {"nml_008", "10", "harbour"}), "harbour");
}

}  // namespace
}  // namespace meridian::shop::parameter_item

namespace meridian::shop {
namespace {

// Else that of the event whose goods the shop sells, which its purchases raise.
TEST(ParameterItemStatusTest, TheEventParameterIsThatOfTheGoodsEventElseOfTheLastEventEntered) {
  // Wraps the listed events in a scenario reply and parses it, so the cases also cover how fields
  // are read from JSON. An empty text gives an empty list.
  const auto status = [](std::string scenario) {
    return UserStatus::FromJson({}, 0,
                                Json::Parse(R"({"scenario": [)" + scenario + "]}").Members());
  };
  const std::string both = R"({"event_cd": "stars", "entry_at": 10, "event_parameter": 40}, )"
                           R"({"event_cd": "harbour", "entry_at": 20, "event_parameter": 3})";
  const struct {
    std::string scenario;
    const char* goodsEvent;
    int64_t parameter;
  } kCases[] = {
      {"", "", 0},
      {R"({"entry_at": -1, "event_parameter": 40})", "", 0},
      {R"({"entry_at": 10, "event_parameter": 40}, {"entry_at": 20, "event_parameter": 70})", "",
       70},
      {R"({"entry_at": 10, "event_parameter": 40}, {"entry_at": -1, "event_parameter": 70})", "",
       40},
      {R"({"event_parameter": 55})", "", 55},  // one without "entry_at" counts as entered
      {both, "", 3},
      {both, "stars", 40},
      {both, "harbour", 3},
      {both, "gone", 3},
      {R"({"event_cd": "stars", "entry_at": -1, "event_parameter": 0}, )"
       R"({"event_cd": "harbour", "entry_at": 20, "event_parameter": 3})",
       "stars", 0},
  };
  for (const auto& each : kCases) {
    // A fresh status is parsed for each case, so no event carries over from the one before.
    EXPECT_EQ(status(each.scenario).GetEnteredScenarioEventParameter(each.goodsEvent),
              each.parameter)
        << each.scenario << " / " << each.goodsEvent;
  }
}

}  // namespace
}  // namespace meridian::shop
