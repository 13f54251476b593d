/*
 * Tests the exchange of stamps for presents against a small set of masters written by the fixture.
 * The offers differ in price, limit and period, so that each rule can be met on its own. An
 * exchange is checked from several sides: the stamps in the reply, the size of the present box,
 * the row's remaining count and the history.
 */
#include <gmock/gmock.h>

#include "server/core/action.h"
#include "tests/support/server_test.h"

namespace meridian {
namespace {

class BarterStampServerTest : public ServerTest {
 protected:
  BarterStampServerTest() {
    WriteContent("masters/present/mst.json", R"({
      "p_tea": {"present_cd": "p_tea", "type": "item", "item_cd": "tea", "item_count": 1},
      "p_card": {"present_cd": "p_card", "type": "card", "item_cd": "card_9", "item_count": 1}})");
    WriteContent("masters/item/mst.json", R"([{"item_cd": "tea", "item_name": "花茶"}])");
    WriteContent("masters/card/mst.json", R"([{"item_cd": "card_9", "card_cd": "9",
      "name": "［午夜］索倫"}])");
    // Four offers: three a day for 10 stamps, one without a limit for 1, one for 100 that can be
    // taken once, and one whose period has ended. An end of 0 means no end.
    WriteContent("masters/barterstamp/mst.json", R"({"present_info": [
      {"exchange_cd": "daily_tea", "present_cd": "p_tea", "type": "item", "item_cd": "tea",
       "exchange_count": 10, "limit_type": "daily", "limit_count": 3, "started_at": 0,
       "ended_at": 0},
      {"exchange_cd": "any_tea", "present_cd": "p_tea", "type": "item", "item_cd": "tea",
       "exchange_count": 1, "limit_type": "", "limit_count": 0, "started_at": 0, "ended_at": 0},
      {"exchange_cd": "card", "present_cd": "p_card", "type": "card", "item_cd": "card_9",
       "exchange_count": 100, "limit_type": "normal", "limit_count": 1, "started_at": 0,
       "ended_at": 0},
      {"exchange_cd": "over", "present_cd": "p_tea", "type": "item", "item_cd": "tea",
       "exchange_count": 1, "limit_type": "", "limit_count": 0, "started_at": 0,
       "ended_at": 1}]})");
    server->Control("player stamp_collector");
  }

  JsonObject GetRow(const std::string& code) {
    // A code missing from the list gives an empty row instead of ending the test.
    return server::FindRowIn(CallUser("barterstamp/status")["list"], "exchange_cd", code)
        .GetOrElse({});
  }
  Json Exchange(const std::string& code, int count) {
    return CallUser("barterstamp/exchange", {{"exchange_cd", code}, {"exchange_count", count}});
  }
  std::string Refusal(const std::string& code, int count) {
    return GetRefusal("barterstamp/exchange", {{"exchange_cd", code}, {"exchange_count", count}});
  }
  size_t CountPresents() { return CallUser("present/list")["present_list"].Elements().size(); }
};

TEST_F(BarterStampServerTest, AnExchangePaysStampsSendsPresentsAndLowersItsLimit) {
  // A morning, so that the daily limit does not start again between the exchanges.
  server->Control("server clock set 2031-04-01T08:00");
  EXPECT_EQ(CallUser("barterstamp/status")["item_count"], 480);
  EXPECT_EQ(GetRow("daily_tea")["possible_barter_count"], 3);
  const size_t presents = CountPresents();

  const Json reply = Exchange("daily_tea", 2);
  // Two exchanges at 10 stamps each: 480 - 20 = 460. Each sends its own present, so the box grows
  // by 2.
  EXPECT_EQ(reply["item_count_before"], 480);
  EXPECT_EQ(reply["item_count_after"], 460);
  EXPECT_EQ(CountPresents(), presents + 2);
  EXPECT_EQ(GetRow("daily_tea")["possible_barter_count"], 1);
  // One exchange is left today, so asking for 2 is refused whole instead of being cut down to 1.
  EXPECT_EQ(Refusal("daily_tea", 2), "1902");
  Exchange("daily_tea", 1);
  EXPECT_EQ(GetRow("daily_tea")["is_possible_flg"], 0);

  server->Control("server clock advance 1d");
  EXPECT_EQ(GetRow("daily_tea")["possible_barter_count"], 3);

  const JsonArray history = CallUser("barterstamp/history")["history"].Elements();
  // Two lines, newest first: the refused exchange left none. A single exchange shows the bare
  // name, without a count.
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0]["history_text"], "花茶");
  EXPECT_EQ(history[1]["history_text"], "花茶 × 2");
  EXPECT_EQ(history[1]["history_from"], 480);
  EXPECT_EQ(history[1]["history_to"], 460);
}

TEST_F(BarterStampServerTest, RefusesWhatTheRulesDoNotAllowAndChangesNothing) {
  // -1 stands for no limit, which keeps it apart from 0, nothing left.
  EXPECT_EQ(GetRow("any_tea")["possible_barter_count"], -1);
  EXPECT_EQ(GetRow("over")["is_possible_flg"], 0);
  // Takes the one card allowed, so the first case below meets a used-up limit.
  Exchange("card", 1);
  const size_t presents = CountPresents();
  const struct {
    const char* code;
    int count;
    const char* refusal;
  } cases[] = {{"card", 1, "1902"},     {"over", 1, "1902"},     {"any_tea", 400, "0101"},
               {"any_tea", 0, "0101"},  {"any_tea", -3, "0101"}, {"nothing", 1, "0101"},
               {"daily_tea", 3, "1901"}};
  // Set after the card was paid for, since that took 100 stamps. With 25 left, three teas at 10
  // cost 30: within the daily limit but too dear, hence "1901". The 400 teas are too dear as well
  // but get "0101", so the count is checked before the stamps.
  server->Control("player set barter_stamps 25");
  for (const auto& refused : cases) {
    EXPECT_EQ(Refusal(refused.code, refused.count), refused.refusal) << refused.code;
  }
  EXPECT_EQ(CallUser("barterstamp/status")["item_count"], 25);
  EXPECT_EQ(CountPresents(), presents);
}

}  // namespace
}  // namespace meridian
