/*
 * Follows presents from sending, through the box and its badge, to the history that they enter
 * when received, expired or deleted. Two actions defined here, test/sendpresent and test/now, let
 * the tests fill the box and read the server's clock by the same CallUser path as the game's
 * requests. The first fixture uses the masters as they stand, while the one derived from it writes
 * a small set of its own and adds helpers for receiving. Tests that receive by a filter rather
 * than by id call Look after sending, because "all" leaves later presents in the box.
 */
#include <gmock/gmock.h>

#include "server/core/presents.h"
#include "tests/support/server_test.h"

namespace meridian::server {
namespace {

/// Sends "present_cd", or else "count" of "type" "item_cd", due by "accept_limit" seconds from now.
const UserAction kSend("test/sendpresent", [](Call& call) {
  // The limit arrives as seconds from now and is stored as a time on the server's clock: 3600
  // becomes call.now + 3600. A 0 stays 0 and means that the present has no end.
  const int64_t due = call.params.GetAsLong("accept_limit");
  const PresentOptions options{due == 0 ? 0 : call.now + due, "測試", "test"};
  const std::string code = call.params.GetAsString("present_cd");
  if (!code.empty()) return Json(SendPresent(call, code, options));
  const auto type = ParsePresentType(call.GetText("type"));
  return Json(SendPresent(call, *type, call.GetText("item_cd"), call.GetNumber("count"), options));
});

class PresentBoxServerTest : public ServerTest {
 protected:
  PresentBoxServerTest() { server->Control("player after_tutorial"); }

  // Returns the new present's id, which the tests use to receive or delete it, or -1 if the reply
  // is not a number.
  int64_t Send(const std::string& code, int64_t acceptLimit = 0) {
    return CallUser("test/sendpresent", {{"present_cd", code}, {"accept_limit", acceptLimit}})
        .AsLong()
        .GetOrElse(-1);
  }
  /// The present codes of the box, oldest first, after the ones a new player finds.
  std::vector<std::string> ListCodes() {
    std::vector<std::string> codes;
    const Json rows = CallUser("present/list")["present_list"];
    for (const Json& row : rows.Elements()) {
      // "test" is the source that the sending action above writes, so the presents a new player
      // starts with are left out.
      if (row["source"] == "test") codes.push_back(row["present_item_cd"].AsString().GetOrElse(""));
    }
    return codes;
  }
  // Counts the whole box, starting presents included, so tests compare it with a value taken
  // beforehand.
  int GetBadge() { return CallUser("user/badge")["present"].AsInt().GetOrElse(-1); }
};

TEST_F(PresentBoxServerTest, SentPresentsWaitInOrderOfArrivalWithTheirDetails) {
  const int badge = GetBadge();
  const int64_t first = Send("ticket_1");
  const Json second =
      CallUser("test/sendpresent", {{"type", "item"}, {"item_cd", "gold"}, {"count", 500}});
  // Ids grow with each present sent, even when one is named by its code and the other by its item.
  EXPECT_GT(second.AsLong().GetOrElse(0), first);
  // The second present was sent as 500 gold without a code. The server found the present that
  // matches type, item and count, and lists it under that one's code.
  EXPECT_THAT(ListCodes(), testing::ElementsAre("ticket_1", "gold_500"));
  EXPECT_EQ(GetBadge(), badge + 2);

  const JsonArray rows = CallUser("present/list")["present_list"].Elements();
  const JsonObject last = rows.back().Members();
  EXPECT_EQ(last["message"], "測試");
  EXPECT_EQ(last["accept_limit"], 0);
  EXPECT_GT(last.GetAsLong("add_present_time"), 0);
}

TEST_F(PresentBoxServerTest, AnExpiredPresentLeavesTheBoxAndItsBadge) {
  // A day on, the welcome present due by the end of its first day has gone already, whatever the
  // hour: it would otherwise leave within the two hours below late in the evening.
  server->Control("server clock advance 1d");
  const int badge = GetBadge();
  Send("ticket_1", 3600);
  Send("key_1");
  EXPECT_EQ(GetBadge(), badge + 2);
  // Two hours pass the one-hour limit of the ticket, while the key was sent without a limit and
  // stays.
  server->Control("server clock advance 2h");
  EXPECT_EQ(GetBadge(), badge + 1);
  EXPECT_THAT(ListCodes(), testing::ElementsAre("key_1"));
  const JsonArray history =
      CallUser("present/history", {{"present_type", "item"}})["present_history_list"].Elements();
  ASSERT_FALSE(history.empty());
  // The ticket must be at the front of the history, marked as expired rather than received.
  EXPECT_EQ(history.front()["present_item_cd"], "ticket_1");
  EXPECT_EQ(history.front()["history_type"], "expire");
}

TEST_F(PresentBoxServerTest, APresentThatNoMasterHoldsIsRefusedAndNothingIsSent) {
  const size_t before = CallUser("present/list")["present_list"].Elements().size();
  EXPECT_EQ(GetRefusal("test/sendpresent", {{"present_cd", "no_such"}}), "1301");
  // Gold itself is known, as the 500 above shows, but no present holds exactly 7 of it. The count
  // is part of the match.
  EXPECT_EQ(GetRefusal("test/sendpresent", {{"type", "item"}, {"item_cd", "gold"}, {"count", 7}}),
            "1301");
  // Compares the whole box and not only the codes from "test", so a present stored under another
  // source would show too.
  EXPECT_EQ(CallUser("present/list")["present_list"].Elements().size(), before);
}

TEST_F(PresentBoxServerTest, TheLoginBonusArrivesInTheBoxAndItsHistoryListsIt) {
  server->Control("player named");
  CallUser("loginstamp/save", {{"loginstamp_cd", "daily"}});
  const JsonArray box = CallUser("present/list")["present_list"].Elements();
  // Finds the bonus by its source, since the player's other presents share the box.
  const auto bonus =
      std::ranges::find(box, Json(kLoginBonus), [](const Json& row) { return row["source"]; });
  // Stops the test here if there is no bonus, because the iterator is dereferenced below.
  ASSERT_NE(bonus, box.end());
  // A present chosen by its id is received even with a list time of 0.
  const JsonObject received{
      {"present_type", "item"},
      {"receive_type", "select"},
      {"present_list_acquired_at", 0},
      {"present_list", JsonArray{JsonObject{{"user_present_id", (*bonus)["user_present_id"]}}}}};
  CallUser("present/receive", received);
  const auto history = [&](const char* action) {
    return CallUser(action, {{"present_type", "item"}})["present_history_list"].Elements();
  };
  // The same present has to appear in both histories, the one for login bonuses and the general
  // one.
  ASSERT_EQ(history("kelpa/loginhistory").size(), 1u);
  EXPECT_EQ(history("kelpa/loginhistory")[0]["user_present_id"], (*bonus)["user_present_id"]);
  EXPECT_EQ(history("present/history").size(), 1u);
}

/// A small world: two items, a card and an avatar item, each with its present.
class PresentReceivingTest : public PresentBoxServerTest {
 protected:
  PresentReceivingTest() {
    // "p_lost" names an item that the item master below leaves out. It can be sent, but receiving
    // it fails.
    WriteContent("masters/present/mst.json", R"({
      "p_gold": {"present_cd": "p_gold", "type": "item", "item_cd": "gold", "item_count": 50},
      "p_tea": {"present_cd": "p_tea", "type": "item", "item_cd": "tea", "item_count": 2},
      "p_card": {"present_cd": "p_card", "type": "card", "item_cd": "card_9", "item_count": 1},
      "p_dress": {"present_cd": "p_dress", "type": "avatar", "item_cd": "dress", "item_count": 1},
      "p_lost": {"present_cd": "p_lost", "type": "item", "item_cd": "lost", "item_count": 1}})");
    // Gold has an effect of 1 on the player's gold, so the 50 in "p_gold" raise the status by 50.
    WriteContent("masters/item/mst.json", R"([{"item_cd": "gold", "item_target": "gold",
      "item_effect": 1}, {"item_cd": "tea"}])");
    WriteContent("masters/card/mst.json", R"([{"item_cd": "card_9", "card_cd": "9"}])");
    WriteContent("masters/avatar/mst.json", R"([{"item_cd": "dress", "avatar_item_cd": "a1"}])");
    // The base constructor ran before these masters were written, so the player is loaded once
    // more with them in place.
    server->Control("player after_tutorial");
  }

  // Choosing by "select" needs ids, while "all" and "limit" go without them and leave the list
  // empty.
  Json Receive(const std::string& type, const std::string& how, JsonArray ids = {}) {
    return CallUser("present/receive", {{"present_type", type},
                                        {"receive_type", how},
                                        {"present_list_acquired_at", seenAt},
                                        {"present_list", std::move(ids)}});
  }
  static JsonArray Ids(std::initializer_list<int64_t> ids) {
    JsonArray list;
    for (int64_t id : ids) list.push_back(JsonObject{{"user_present_id", id}});
    return list;
  }
  /// The list's time, as the game sends it: presents sent after it are not received by "all".
  void Look() { seenAt = Now(); }
  // Asks the server for its time, since the tests move that clock and the machine's own would not
  // follow.
  int64_t Now() { return CallUser("test/now").AsLong().GetOrElse(0); }
  size_t CountInBox(const std::string& code) { return std::ranges::count(ListCodes(), code); }
  // Adds up the reply's counts over its members. They count presents and not their contents: one
  // "p_gold" of 50 gold gives 1.
  static int64_t SumReceived(const Json& reply) {
    int64_t sum = 0;
    for (const JsonMember& count : reply["receive_count"].Members())
      sum += count.value.AsLong().GetOrElse(0);
    return sum;
  }

  // Stays 0 until Look is called, which is enough for tests that receive by id.
  int64_t seenAt = 0;
};

const UserAction kNow("test/now", [](Call& call) { return Json(call.now); });

TEST_F(PresentReceivingTest, OnePresentIsReceivedOnceAndGoesToTheHistory) {
  const int64_t gold = CallUser("user/status")["gold"].AsLong().GetOrElse(0);
  const int64_t id = Send("p_gold");
  const Json first = Receive("item", "select", Ids({id}));
  EXPECT_EQ(first["status"], 1);
  EXPECT_TRUE(first["error_cds"].Elements().empty());
  EXPECT_EQ(SumReceived(first), 1);
  EXPECT_EQ(CallUser("user/status")["gold"], gold + 50);

  // A repeat, as after a lost reply, receives nothing more.
  EXPECT_EQ(Receive("item", "select", Ids({id}))["error_cds"], JsonArray{"1304"});
  // The repeated id is answered with an error code in a normal reply, and the gold is not paid
  // twice.
  EXPECT_EQ(CallUser("user/status")["gold"], gold + 50);
  const Json history = CallUser("present/history", {{"present_type", "item"}});
  EXPECT_EQ(history["present_history_list"].Elements().at(0)["history_type"], "get");
  EXPECT_TRUE(CallUser("present/history", {{"present_type", "card"}})["present_history_list"]
                  .Elements()
                  .empty());
}

TEST_F(PresentReceivingTest, AChosenPresentThatCannotBeReceivedIsAnsweredWithItsCode) {
  const int64_t card = Send("p_card");
  // Its limit of 60 seconds has passed once the clock moves on by two minutes.
  const int64_t soon = Send("p_tea", 60);
  const int64_t lost = Send("p_lost");
  server->Control("server clock advance 2m");
  // In order: a card asked for as an item, a present past its limit, one whose item is unknown,
  // and an id that was never sent. The last gets the same code as a present already received.
  const struct {
    const char* type;
    int64_t id;
    const char* code;
  } cases[] = {{"item", card, "1302"},
               {"item", soon, "1305"},
               {"item", lost, "1301"},
               {"item", 999, "1304"}};
  for (const auto& failure : cases) {
    const Json reply = Receive(failure.type, "select", Ids({failure.id}));
    EXPECT_EQ(reply["status"], 1);
    EXPECT_EQ(reply["error_cds"], JsonArray{failure.code}) << failure.id;
  }
  JsonArray tooMany;
  // The <= makes the list one entry too long. Entries are counted, not different ids, so repeating
  // one card is enough.
  for (int n = 0; n <= kPresentsPerRequest; ++n) tooMany.push_back(Ids({card})[0]);
  EXPECT_EQ(Receive("card", "select", tooMany)["error_cds"], JsonArray{"1303"});
  EXPECT_EQ(CountInBox("p_card"), 1u);
  // An unknown type refuses the whole request, unlike the failures above, which come back inside a
  // reply.
  EXPECT_EQ(GetRefusal("present/receive", {{"present_type", "shoe"}, {"receive_type", "all"}}),
            "0101");
}

TEST_F(PresentReceivingTest, ReceivingAllTakesAHundredOfWhatThePlayerHasSeen) {
  // Half of the teas have an end and half have none, and "all" must take both kinds.
  for (int n = 0; n < 102; ++n) Send("p_tea", n % 2 == 0 ? 0 : 86400);
  Send("p_card");
  Look();
  // Moves the clock so that the next tea is clearly later than the time kept by Look.
  server->Control("server clock advance 1s");
  Send("p_tea");  // Came after the list was read.

  const Json first = Receive("item", "all");
  // Status 2 tells that more can be received: 100 of the 102 teas came now, and the last 2 follow
  // with status 1.
  EXPECT_EQ(first["status"], 2);
  EXPECT_EQ(SumReceived(first), 100);
  const Json second = Receive("item", "all");
  EXPECT_EQ(second["status"], 1);
  EXPECT_EQ(SumReceived(second), 2);
  EXPECT_EQ(CountInBox("p_tea"), 1u);
  EXPECT_EQ(CountInBox("p_card"), 1u);
}

TEST_F(PresentReceivingTest, TheLimitFilterReceivesOnlyPresentsWithAnEnd) {
  Send("p_tea");
  Send("p_tea", 3600);
  Look();
  EXPECT_EQ(SumReceived(Receive("item", "limit")), 1);
  EXPECT_EQ(CountInBox("p_tea"), 1u);
}

TEST_F(PresentReceivingTest, AFullClosetStopsAvatarItemsWith1020AndKeepsTheRest) {
  server->Control("player set room_avatar_max 3");
  for (int n = 0; n < 5; ++n) Send("p_dress");
  Look();
  const Json reply = Receive("avatar", "all");
  // The status is 1 although two presents remain, so the error code is what tells that the closet
  // is full.
  EXPECT_EQ(reply["status"], 1);
  EXPECT_EQ(reply["error_cds"], JsonArray{"1020"});
  EXPECT_EQ(SumReceived(reply), 3);
  EXPECT_EQ(CountInBox("p_dress"), 2u);
  EXPECT_EQ(CallUser("user/status")["avatar_count"], 3);

  // The two dresses left behind were not lost, and more room lets the same request receive them.
  server->Control("player set room_avatar_max 10");
  EXPECT_EQ(SumReceived(Receive("avatar", "all")), 2);
  EXPECT_EQ(CountInBox("p_dress"), 0u);
}

TEST_F(PresentReceivingTest, DeletedPresentsLeaveForTheHistory) {
  const int64_t kept = Send("p_dress");
  const int64_t gone = Send("p_dress");
  // An id given twice and an unknown one do not fail the request, and the history gets a single
  // entry.
  EXPECT_FALSE(CallUser("present/delete", {{"present_list", Ids({gone, gone, 404})}}).IsNull());
  EXPECT_EQ(CountInBox("p_dress"), 1u);
  const JsonArray history =
      CallUser("present/history", {{"present_type", "avatar"}})["present_history_list"].Elements();
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]["user_present_id"], gone);
  EXPECT_EQ(history[0]["history_type"], "delete");

  JsonArray tooMany;
  for (int n = 0; n <= kPresentsPerRequest; ++n) tooMany.push_back(Ids({kept})[0]);
  // Too long a list is refused outright here, where receiving answers with an error code in its
  // reply. Nothing is deleted.
  EXPECT_EQ(GetRefusal("present/delete", {{"present_list", tooMany}}), "0101");
  EXPECT_EQ(CountInBox("p_dress"), 1u);
}

}  // namespace
}  // namespace meridian::server
