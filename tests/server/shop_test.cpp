#include "tests/support/server_test.h"

#include <gmock/gmock.h>

namespace meridian {
namespace {

using ShopServerTest = ServerTest;

struct Purchase {
  std::string code;
  int count;
  int payType;
};

JsonObject Params(const Purchase& purchase) {
  return {{"shop_item_cd", purchase.code},
          {"buy_count", purchase.count},
          {"buy_type", purchase.payType}};
}

int64_t CountHeld(const Json& list, const std::string& code) {
  for (const Json& item : list["item_list"].Elements()) {
    if (item["item_cd"] == code) return item["item_count"].AsLong().GetOrElse(0);
  }
  return 0;
}

TEST_F(ShopServerTest, AStoredRowPaysItsOneCurrencyAndFillsTheBag) {
  server->Control("player after_tutorial");
  const int64_t heldBefore = CountHeld(CallUser("item/list"), "ticket");
  const Json reply = CallUser("shop/buyitem", Params({"ticket_gold", 2, 2}));
  EXPECT_EQ(reply["gold"], 3000 - 2 * 300);
  EXPECT_EQ(reply["point"], 300);  // The gems are not touched.
  EXPECT_EQ(reply["item_count"], heldBefore + 2);
  EXPECT_EQ(CountHeld(CallUser("item/list"), "ticket"), heldBefore + 2);
}

TEST_F(ShopServerTest, ImmediateRowsChangeTheStatusAndItemsWork) {
  server->Control("player after_tutorial");
  Json reply = CallUser("shop/buyitem", Params({"book_gold", 3, 2}));
  EXPECT_EQ(reply["minigame_p"], 30);
  EXPECT_EQ(CountHeld(CallUser("item/list"), "book"), 0);

  reply = CallUser("shop/buyitem", Params({"cex_001_001", 2, 1}));
  EXPECT_EQ(reply["room_avatar_max"], 250 + 20);
  EXPECT_EQ(reply["point"], 300 - 200);

  server->Control("player set items {\"book\": {\"count\": 5, \"opened_at\": 0}}");
  reply = CallUser("item/use", {{"item_cd", "book"}, {"item_count", 2}});
  EXPECT_EQ(reply["minigame_point"], 30 + 20);
  EXPECT_EQ(reply["item_count"], 3);
}

// An avatar item is sold one at a time for either of its prices, and a full closet takes it only
// with the room that the purchase adds.
TEST_F(ShopServerTest, AvatarItemsComeOneAtATimeWithRoomInTheClosetWhenItIsFull) {
  server->Control("player after_tutorial");
  auto buy = [](const std::string& code, int payType, int withRoom) {
    return JsonObject{{"shop_item_cd", code},
                      {"buy_count", 1},
                      {"buy_type", payType},
                      {"buy_closet_flg", withRoom}};
  };
  CallUser("avatar/list");  // Brings the starting wardrobe.
  const JsonObject before = CallUser("user/status").Members();
  // The rose shirt is sold for gems, the honey one for gold.
  Json reply = CallUser("shop/buyitem", buy("shop_mav_06_004", 1, 0));
  EXPECT_EQ(reply["point"], before.GetAsLong("point") - 200);
  // The new shirt's charm (rarity 4) is hers at once, unworn, and stays hers on the next look.
  EXPECT_EQ(reply["avatar_p"], before.GetAsLong("avatar_point") + 90);
  EXPECT_EQ(CallUser("user/status")["avatar_point"], before.GetAsLong("avatar_point") + 90);
  EXPECT_GT(reply["user_avatar_id"].AsLong().GetOrElse(0), 0);
  EXPECT_EQ(GetRefusal("shop/buyitem", buy("shop_mav_06_004", 2, 0)), "0101");
  reply = CallUser("shop/buyitem", buy("shop_mav_06_005", 2, 0));
  EXPECT_EQ(reply["gold"], before.GetAsLong("gold") - 1500);
  EXPECT_EQ(CallUser("user/status")["avatar_count"], before.GetAsLong("avatar_count") + 2);

  const int64_t held = before.GetAsLong("avatar_count") + 2;
  server->Control("player set room_avatar_max " + std::to_string(held));
  EXPECT_EQ(GetRefusal("shop/buyitem", buy("shop_mav_06_005", 2, 0)), "1305");
  reply = CallUser("shop/buyitem", buy("shop_mav_06_005", 2, 1));
  EXPECT_EQ(reply["room_avatar_max"], held + 10);
  EXPECT_EQ(reply["point"], before.GetAsLong("point") - 200 - 100);
  server->Control("player set gold 9000");
  server->Control("player set point_free 0");
  EXPECT_EQ(GetRefusal("shop/buyitem", buy("shop_mav_06_005", 2, 1)), "1412");
}

// Each refusal comes from the player's real state.
TEST_F(ShopServerTest, RefusalsFollowThePlayersState) {
  server->Control("player after_tutorial");
  server->Control("player set gold 500");
  server->Control("server end event star_night");
  server->Control("server end event harbour_vote");
  struct Case {
    const char* why;
    Purchase purchase;
    const char* code;
  };
  const Case cases[] = {
      {"over the one-time limit", {"ticket_gold", 11, 2}, "1403"},
      {"gems short", {"charm_gems", 8, 1}, "1412"},
      {"gold short", {"ticket_gold", 2, 2}, "1405"},
      {"stamina full", {"stamina_full", 1, 1}, "1419"},
      {"its event over", {"letter_gems", 1, 1}, "1402"},
      {"over the daily limit", {"ticket_daily", 4, 2}, "1403"},
      {"paid in the wrong currency", {"violin_gems", 1, 2}, "0101"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(GetRefusal("shop/buyitem", Params(each.purchase)), each.code) << each.why;
  }
  // The refusals took nothing.
  const Json status = CallUser("user/statusmin");
  EXPECT_EQ(status["gold"], 500);
  EXPECT_EQ(status["point"], 300);
}

TEST_F(ShopServerTest, LimitsCountDownAndTheDailyOneStartsAgain) {
  // A morning, so that the day does not end between the purchases and the look at their counts.
  server->Control("server clock set 2031-04-01T08:00");
  server->Control("player after_tutorial");
  const auto findLimit = [&](const std::string& code) {
    const Json rows = CallUser("shop/getlimititem")["shop_list"];
    for (const Json& row : rows.Elements()) {
      if (row["shop_item_cd"] == code) return row.Members();
    }
    return JsonObject();
  };
  CallUser("shop/buyitem", Params({"ticket_daily", 2, 2}));
  EXPECT_EQ(findLimit("ticket_daily").GetAsLong("buy_count"), 2);
  EXPECT_EQ(findLimit("ticket_daily").GetAsString("constraint_type"), "daily");
  EXPECT_EQ(GetRefusal("shop/buyitem", Params({"ticket_daily", 2, 2})), "1402");

  CallUser("shop/buyitem", Params({"key_once", 1, 1}));
  server->Control("server clock advance 1d");
  EXPECT_EQ(findLimit("ticket_daily").GetAsLong("buy_count"), 0);
  EXPECT_EQ(findLimit("key_once").GetAsLong("buy_count"), 1);
  EXPECT_EQ(GetRefusal("shop/buyitem", Params({"key_once", 1, 1})), "1402");
}

TEST_F(ShopServerTest, LoveItemsStopAtTheirCap) {
  server->Control("player after_tutorial");
  server->Control("player set love_p_a 90");
  EXPECT_EQ(GetRefusal("shop/buyitem", Params({"charm_gems", 3, 1})), "1419");
  const Json reply = CallUser("shop/buyitem", Params({"charm_gems", 2, 1}));
  EXPECT_EQ(reply["love_p1"], 100);
  EXPECT_EQ(reply["point"], 300 - 80);
}

TEST_F(ShopServerTest, ABundleCountsAgainstItsLimitAndListsItsSale) {
  server->Control("player after_tutorial");
  const auto listBundles = [&] {
    const Json sales = CallUser("shop/listcombinedsale", {{"sale_mst_type", 0}});
    return sales["combinedsale_list"].Elements().at(0)["combinedsale_item_list"].Elements();
  };
  ASSERT_EQ(listBundles().size(), 3u);
  EXPECT_EQ(listBundles()[0]["buy_limit"], 1);

  const size_t waiting = CallUser("present/list")["present_list"].Elements().size();
  const Json reply = CallUser("shop/buyitem", Params({"harbour_first", 1, 1}));
  EXPECT_EQ(reply["point"], 300 - 30);
  EXPECT_EQ(CallUser("present/list")["present_list"].Elements().size(), waiting + 2);
  EXPECT_EQ(listBundles()[0]["buy_count"], 1);
  EXPECT_EQ(GetRefusal("shop/buyitem", Params({"harbour_first", 1, 1})), "1402");
  // The scenario sales are of the other kind.
  const Json setSale =
      CallUser("shop/listcombinedsale", {{"sale_mst_type", 0}})["combinedsale_list"].Elements().at(
          0);
  for (const Json& sale :
       CallUser("shop/listcombinedsale", {{"sale_mst_type", 1}})["combinedsale_list"].Elements()) {
    EXPECT_NE(sale["combinedsale_cd"], setSale["combinedsale_cd"]);
  }

  server->Control("server clock advance 21d");
  EXPECT_EQ(GetRefusal("shop/buyitem", Params({"harbour_tea", 1, 2})), "1402");
}

TEST_F(ShopServerTest, AnItemIsUsedWithinItsLimitAndItsPeriod) {
  server->Control("player after_tutorial");
  server->Control("player set items {\"charm\": {\"count\": 3, \"opened_at\": 0}}");
  EXPECT_EQ(GetRefusal("item/use", {{"item_cd", "charm"}, {"item_count", 2}}), "1206");
  EXPECT_EQ(GetRefusal("item/use", {{"item_cd", "book"}, {"item_count", 1}}), "1203");
  const Json reply = CallUser("item/use", {{"item_cd", "charm"}, {"item_count", 1}});
  EXPECT_EQ(reply["love_p_a"], 5);
  EXPECT_EQ(reply["love_p_b"], 5);
  EXPECT_EQ(reply["item_count"], 2);
}

// A love item used with less room than its effect fills the love points up to their cap; at the
// cap it is refused with the use limit, and nothing is spent.
TEST_F(ShopServerTest, ALoveItemFillsUpToTheCapAndIsRefusedAtIt) {
  server->Control("player after_tutorial");
  server->Control("player set items {\"charm\": {\"count\": 3, \"opened_at\": 0}}");
  server->Control("player set love_p_a 98");
  server->Control("player set love_p_b 40");
  const Json reply = CallUser("item/use", {{"item_cd", "charm"}, {"item_count", 1}});
  EXPECT_EQ(reply["love_p_a"], 100);
  EXPECT_EQ(reply["love_p_b"], 45);
  EXPECT_EQ(GetRefusal("item/use", {{"item_cd", "charm"}, {"item_count", 1}}), "1206");
  const Json rows = CallUser("item/list")["item_list"];
  for (const Json& row : rows.Elements()) {
    if (row["item_cd"] == "charm") EXPECT_EQ(row["item_count"], 2);
  }
}

// The collect event's items held are its parameter, in the status and after a purchase.
// Stamina items fill the stamina up to its cap: a use whose items would fill it before the last
// one is refused with the use limit and spends nothing, as is any use at the cap.
TEST_F(ShopServerTest, StaminaItemsFillUpToTheCapAndSpendNoItemForNothing) {
  server->Control("player after_tutorial");
  server->Control("player set items {\"drink\": {\"count\": 5, \"opened_at\": 0}}");
  server->Control("player set stamina_point 20");
  server->Control("player set stamina_at 99999999999");
  const auto use = [](int count) {
    return JsonObject{{"item_cd", "drink"}, {"item_count", count}};
  };
  EXPECT_EQ(GetRefusal("item/use", use(3)), "1206");
  EXPECT_EQ(CountHeld(CallUser("item/list"), "drink"), 5);
  const Json reply = CallUser("item/use", use(2));
  EXPECT_EQ(reply["stamina_point"], 100);
  EXPECT_EQ(reply["item_count"], 3);
  EXPECT_EQ(GetRefusal("item/use", use(1)), "1206");
  EXPECT_EQ(CallUser("user/status")["stamina_point"], 100);

  // The lesson's gem product restores its whole effect only as far as the cap.
  server->Control("player set stamina_point 19");
  EXPECT_EQ(CallUser("shop/buyitem", Params({"stamina_full", 1, 1}))["stamina_p"], 100);
}

TEST_F(ShopServerTest, TheCollectEventsItemsAreCounted) {
  server->Control("player after_tutorial");
  server->Control("server clock set 2031-04-01T09:30");
  server->Control("player set items {\"rose\": {\"count\": 4, \"opened_at\": 0}}");
  const Json status = CallUser("user/eventstatus");
  ASSERT_FALSE(status["collect"].Elements().empty());
  EXPECT_EQ(status["collect"].Elements()[0]["collect_event_parameter"], 4);
  EXPECT_EQ(CallUser("shop/buyitem", Params({"ticket_gold", 1, 2}))["collect_event_parameter"], 4);
}

}  // namespace
}  // namespace meridian
