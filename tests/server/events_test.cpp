#include "tests/support/server_test.h"

namespace meridian {
namespace {

using EventServerTest = ServerTest;

TEST_F(EventServerTest, ATicketEarnsItsFeverGainOnceAndIsReportedOnce) {
  server->Control("player after_tutorial");
  server->Control("server switch events");
  const auto takeGains = [&] {
    return CallUser("collect/item/info")["acquisition_list"].Elements();
  };
  EXPECT_EQ(takeGains().size(), 1u);  // The day's login.

  const JsonObject ticket{{"chara_cd", "12"}, {"ticket_cd", "12_1_1"}, {"pay_type", "ticket"}};
  CallUser("story/validmain", ticket);
  CallUser("story/completeticket", ticket);
  CallUser("story/completeticket", ticket);
  const JsonArray gains = takeGains();
  ASSERT_EQ(gains.size(), 1u);
  EXPECT_EQ(gains[0]["acquisition_text"], "閱讀故事：不凋的玫瑰 ×6");
  EXPECT_TRUE(takeGains().empty());
}

TEST_F(EventServerTest, ALessonEarnsTheItemAndMoreForEachOfTheEventsCardsInTheDeck) {
  server->Control("player lesson_player");  // Soren's first card leads the deck.
  server->Control("server switch events");
  CallUser("collect/item/info");  // The day's login.
  const Json deck = CallUser("deck/get");
  EXPECT_EQ(deck["gain_card_list"].Elements().size(), 3u);
  EXPECT_EQ(CallUser("deck/rival")["rivals"].Elements().front()["gain_card_list"],
            deck["gain_card_list"]);

  const JsonObject lesson{{"friend_search_code", "200000033"}, {"summary_flg", 0}};
  CallUser("minigame/exec", lesson);
  const JsonArray gains = CallUser("collect/item/info")["acquisition_list"].Elements();
  ASSERT_EQ(gains.size(), 2u);
  EXPECT_EQ(gains[0]["acquisition_text"], "修鐘課：不凋的玫瑰 ×2");
  EXPECT_EQ(gains[1]["acquisition_text"], "活動卡片加成：不凋的玫瑰 ×2");

  // Without the event no card is marked and a lesson earns nothing.
  server->Control("server switch events off");
  EXPECT_TRUE(CallUser("deck/get")["gain_card_list"].Elements().empty());
  CallUser("minigame/exec", lesson);
  EXPECT_TRUE(CallUser("collect/item/info")["acquisition_list"].Elements().empty());
}

}  // namespace
}  // namespace meridian
