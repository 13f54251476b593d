/*
 * Tests how an item shop row becomes something the player can buy: which notice it shows, how many
 * pieces may be picked, which rows are listed, and what is shown before and after a purchase. Row
 * and Status give defaults under which nothing stands in the way, and each case changes just the
 * fields it is about. MakeRow joins row, item and player data through SetUserDatas, which the
 * notice and the count cap depend on. The last two tests follow the values that a purchase raises.
 */
#include "scenes/shop/item_shop/item_shop_models.h"

#include "tests/support/engine_test.h"

namespace meridian::shop::item_shop {
namespace {

using ItemShopTest = EngineTest;

constexpr int64_t kNow = 1000;

JsonObject Item(const char* code, const char* category) {
  return {{"item_cd", code}, {"category_cd", category}};
}

// The defaults make a shown row with no end, at 100 gold and with up to 10 pieces at a time.
// Fields in extra replace them.
JsonObject Row(const char* code, const char* item, JsonObject extra = {}) {
  JsonObject row{{"shop_item_cd", code}, {"item_cd", item},   {"show_flg", 1},
                 {"order_no", 1},        {"gold_price", 100}, {"one_time_limit_count", 10},
                 {"start", 0},           {"end", 0},          {"display_start", 0}};
  for (const auto& [key, value] : extra) row.Set(key, value);
  return row;
}

UserStatus Status() {
  UserStatus status;
  status.timestamp = kNow;
  // Enough for 1000 pieces at Row's price, so gold is not what limits a count in these tests.
  status.gold = 100000;
  status.storyStatus = 2;
  return status;
}

// A held count of 0 is passed as null, as for an item absent from the bag, and an empty limit
// likewise.
ShopItem MakeRow(JsonObject row, const char* category, const UserStatus& status, int64_t held = 0,
                 Option<ShopLimitItem> limit = {}) {
  ShopItem item(row, Item(row.GetAsString("item_cd").c_str(), category));
  const ItemList owned{item.itemCd, held};
  item.SetUserDatas(status, held ? &owned : nullptr, limit ? &*limit : nullptr);
  return item;
}

TEST_F(ItemShopTest, TheFirstRefusingRuleGivesTheNotice) {
  UserStatus status = Status();
  status.staminaPoint = 100;
  status.lovePB = 100;
  struct Case {
    const char* why;
    JsonObject row;
    const char* category;
    UserStatus status;
    int64_t held;
    Option<ShopLimitItem> limit;
    std::string attention;
  };
  const ShopLimitItem bought{"x", "total", 3, 3};
  // The order of the rules matters: the first row has ended and is also bought up, yet only the
  // period is named. The bag is full at 99999 and gives no notice at 99998, and a row used at once
  // skips that rule because nothing enters the bag. A notice need not mean a refusal: one bought
  // out of a daily three leaves two, and the text says so.
  const Case cases[] = {
      {"ended and at its limit", Row("x", "a", {{"end", kNow}}), "nml_001", status, 0, bought,
       "不在販售期間內，無法購買。"},
      {"stamina full", Row("x", "a"), "nml_002", status, 0, {}, "體力已滿，無法購買。"},
      {"one love point at its cap",
       Row("x", "a", {{"shop_category_cd", "5"}}),
       "nml_007",
       status,
       0,
       {},
       "好感度已達上限，無法購買。"},
      {"no event entered",
       Row("x", "a", {{"shop_category_cd", "10"}}),
       "nml_008",
       status,
       0,
       {},
       "活動期間外，無法購買。"},
      {"bought up", Row("x", "a"), "nml_001", status, 0, bought, "已達購買上限。"},
      {"bag full", Row("x", "a"), "nml_001", status, 99999, {}, "持有數量已達上限，無法購買。"},
      {"a daily limit", Row("x", "a"), "nml_001", status, 0, ShopLimitItem{"x", "daily", 1, 3},
       "每日限購 3 個・今天還能買 2 個"},
      {"nothing in the way", Row("x", "a"), "nml_001", status, 99998, {}, ""},
      {"used at once, whatever is held",
       Row("x", "a", {{"immediate_use_flg", 1}}),
       "nml_003",
       status,
       99999,
       {},
       ""},
  };
  for (const Case& each : cases) {
    const ShopItem item = MakeRow(each.row, each.category, each.status, each.held, each.limit);
    EXPECT_EQ(item.attention, each.attention) << each.why;
    // The notice needs room, so a row that has one is 230 high instead of 170.
    EXPECT_EQ(item.height, each.attention.empty() ? 170 : 230) << each.why;
  }
  // One point below the full 100 is enough for the stamina row to be open again.
  status.staminaPoint = 99;
  EXPECT_FALSE(MakeRow(Row("x", "a"), "nml_002", status).isDisabled);
}

// Every cap holds: the love room, what is left of a limit, and the room in the bag.
TEST_F(ItemShopTest, ThePickerKeepsWithinEveryCap) {
  UserStatus status = Status();
  status.lovePA = 95;
  const JsonObject love = Row("love", "a", {{"shop_category_cd", "5"}, {"item_effect", 2}});
  // Love at 95 leaves room for 5 points. At 2 points each, two pieces reach 99 and a third would
  // pass 100, so the division rounds down.
  EXPECT_EQ(MakeRow(love, "nml_005", status).ToOffer(status).countCap, 2);
  const ShopItem limited =
      MakeRow(love, "nml_005", status, 0, ShopLimitItem{"love", "daily", 2, 3});
  // Two of the daily three are used, and the 1 left is less than the 2 the love room would allow.
  EXPECT_EQ(limited.ToOffer(status).countCap, 1);
  // The bag holds 99999, so 99997 leaves room for 2.
  EXPECT_EQ(MakeRow(Row("x", "a"), "nml_001", status, 99997).ToOffer(status).countCap, 2);
  const ShopItem nearlyFull =
      MakeRow(Row("x", "a"), "nml_001", status, 99998, ShopLimitItem{"x", "daily", 0, 3});
  EXPECT_EQ(nearlyFull.ToOffer(status).countCap, 1);  // The limit leaves 3, the bag room for 1.
  // The stamina row is capped at one piece although Row allows 10 at a time.
  EXPECT_EQ(MakeRow(Row("x", "a", {{"shop_category_cd", "2"}}), "nml_002", status)
                .ToOffer(status)
                .countCap,
            1);
}

TEST_F(ItemShopTest, SelectsShownRowsInOrderAndSkipsBrokenOnes) {
  // A row is still displayed in the second of its display_end, unlike a sale, which is over at its
  // end. The hidden and gone rows drop out, and the orphan is skipped because its item is unknown.
  // Of the two rows coded first, the earlier stands, so its order is 1 and not 9. It ties with
  // second, and ties keep the list's order.
  const std::vector<JsonObject> rows{
      Row("late", "a", {{"order_no", 2}}),
      Row("first", "a", {{"order_no", 1}, {"display_end", kNow}}),
      Row("hidden", "a", {{"show_flg", 0}}),
      Row("orphan", "missing"),
      Row("second", "a", {{"order_no", 1}}),
      Row("first", "a", {{"order_no", 9}}),
      Row("gone", "a", {{"display_end", kNow - 1}}),
  };
  std::string codes;
  for (const ShopItem& row : SelectRows(rows, {Item("a", "nml_001")}, kNow)) {
    codes += row.shopItemCd + " ";
  }
  EXPECT_EQ(codes, "first second late ");
  EXPECT_EQ(CountLogLines("names the unknown item missing"), 1);
  EXPECT_EQ(CountLogLines("first is given twice"), 1);
}

TEST_F(ItemShopTest, TheFinishRowsOfAnImmediateRow) {
  const JsonObject row = Row("t", "a", {{"immediate_use_flg", 1}, {"item_effect", 3}});
  UserStatus before = Status();
  before.remainTickets = 4;
  const ShopItem tickets = MakeRow(row, "nml_001", before);
  // The status is the same before and after, so the new count has to be worked out from the row: 4
  // tickets plus 1 piece at 3 each makes 7.
  const auto finish = tickets.Finish(before, before, 1);
  ASSERT_EQ(finish.size(), 1u);
  EXPECT_EQ(finish[0].before, 4);  // The reply leaves the tickets out.
  EXPECT_EQ(finish[0].after, 7);
}

// The status names the first event's parameter; each event's goods raise, and preview, their own
// event's, named by the row or else by its item.
TEST_F(ItemShopTest, AnEventsGoodsPreviewTheirOwnEventsParameter) {
  UserStatus status = Status();
  status.scenarioStatus = {{{"event_cd", "stars"}, {"entry_at", 10}, {"event_parameter", 40}},
                           {{"event_cd", "harbour"}, {"entry_at", 20}, {"event_parameter", 3}}};
  status.scenarioEventParameter = 40;
  const auto preview = [&](JsonObject row, JsonObject item) {
    item.Set("category_cd", "nml_008");
    const auto changes = ShopItem(row, item).Preview(status, 2);
    // An empty preview gives a pair that no case expects, so the comparison fails rather than an
    // absent first entry being read.
    return changes.empty() ? std::pair<int64_t, int64_t>{-1, -1}
                           : std::pair{changes[0].before, changes[0].after};
  };
  // Used as they are bought.
  const JsonObject effect{{"item_effect", 10}, {"immediate_use_flg", 1}};
  using Change = std::pair<int64_t, int64_t>;
  JsonObject harbours = effect;
  harbours.Set("event_cd", "harbour");
  // Two pieces at 10 points raise the harbour's 3 to 23. Here the row names the event; in the next
  // line its item does. With neither, as in the last line, the status's own parameter of 40 is
  // used and becomes 60.
  EXPECT_EQ(preview(Row("flag", "flag", harbours), {}), Change(3, 23));
  EXPECT_EQ(preview(Row("flag", "flag", effect), {{"event_cd", "harbour"}}), Change(3, 23));
  EXPECT_EQ(preview(Row("wish", "wish", effect), {{"event_cd", "stars"}}), Change(40, 60));
  EXPECT_EQ(preview(Row("plain", "plain", effect), {}), Change(40, 60));
}

}  // namespace
}  // namespace meridian::shop::item_shop
