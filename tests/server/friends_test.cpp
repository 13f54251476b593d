/*
 * Plays one player against a local test server and checks the rules between players: friendships,
 * applications, greetings, messages, blocks, rankings and looks into rooms. The fixture's helpers
 * build request bodies and read lists and standings back through the same calls a client makes, so
 * a change is judged by what the server answers next. Refusals are compared as four-digit codes,
 * which tell apart the reasons for saying no. State lives in the server and builds up within a
 * test, so the expected counts depend on the order of the calls.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/server_test.h"

namespace meridian {
namespace {

class FriendRulesTest : public ServerTest {
 protected:
  void SetUp() override { server->Control("player after_tutorial"); }

  // Key 1 gives friends, 2 applications received, 3 applications sent and 4 recommended players.
  // The result is a snapshot: a list kept in a variable does not follow later approvals or blocks,
  // so tests call again to see the change.
  std::vector<JsonObject> List(int key) {
    return CallUser("friend/list", {{"friend_key", key}}).Members().GetAsArray("friend_list");
  }
  static JsonObject Target(const std::string& code, const std::string& message = "") {
    JsonObject target{{"friend_search_code", code}};
    // The field is left out when there is no text, so calls that take no message do not send an
    // empty one.
    if (!message.empty()) target.Set("message", message);
    return target;
  }
  // Builds the body that cancel, approval, delete, greet and the blacklist calls share. It carries
  // no messages, so an application with one puts its list together by hand.
  static JsonObject Targets(std::initializer_list<std::string> codes) {
    JsonArray list;
    for (const std::string& code : codes) list.push_back(Target(code));
    return {{"friend_list", list}};
  }
  // Answers 1 for a friend, 2 for someone who applied to the player, 3 for someone the player
  // applied to and 0 for no relation. The default of -1 keeps a reply without the field from
  // passing as 0.
  int Status(const std::string& code) {
    return CallUser("friend/status", {{"friend_search_code", code}, {"user_status_type", 1}})
        .Members()
        .GetAsInt("friend_status", -1);
  }
};

TEST_F(FriendRulesTest, ANewPlayerFindsTheSamplePlayersInEveryStanding) {
  const auto friends = List(1);
  const auto received = List(2);
  const auto sent = List(3);
  const auto recommended = List(4);
  ASSERT_EQ(friends.size(), 12u);
  EXPECT_EQ(received.size(), 6u);
  EXPECT_EQ(sent.size(), 4u);
  ASSERT_FALSE(recommended.empty());
  EXPECT_FALSE(received[0].GetAsString("message").empty());
  EXPECT_GT(friends[0].GetAsLong("friend_date"), 0);
  EXPECT_EQ(Status(friends[0].GetAsString("friend_search_code")), 1);
  EXPECT_EQ(Status(received[0].GetAsString("friend_search_code")), 2);
  EXPECT_EQ(Status(sent[0].GetAsString("friend_search_code")), 3);
  EXPECT_EQ(Status(recommended[0].GetAsString("friend_search_code")), 0);
  EXPECT_EQ(CallUser("blacklist/list").Members().GetAsArray("black_list").size(), 3u);
  // The badge counts the applications that wait for an answer, so it equals the 6 received above.
  EXPECT_EQ(CallUser("user/badge").Members().GetAsInt("friend"), 6);
  // A code that belongs to nobody is refused, not answered with standing 0, which is kept for
  // players who exist.
  EXPECT_EQ(GetRefusal("friend/status", {{"friend_search_code", "999"}}), "0321");
}

TEST_F(FriendRulesTest, AnApplicationReachesTheOtherPlayersRecord) {
  const std::string code = List(4)[0].GetAsString("friend_search_code");
  JsonObject request{{"friend_list", JsonArray{Target(code, "你好！")}}};
  CallUser("friend/request", request);
  EXPECT_EQ(Status(code), 3);
  // Four sample applications and this one make five.
  EXPECT_EQ(List(3).size(), 5u);
  CallUser("friend/cancel", Targets({code}));
  EXPECT_EQ(Status(code), 0);
  // The first cancel removed the application, so a repeat finds nothing to withdraw and is refused
  // instead of passing silently.
  EXPECT_EQ(GetRefusal("friend/cancel", Targets({code})), "0308");
  // The mail address in the text is what gets this refused; the same player was open to an
  // application a moment ago.
  request = {{"friend_list", JsonArray{Target(code, "寫信到 me@example.com")}}};
  EXPECT_EQ(GetRefusal("friend/request", request), "0201");
}

TEST_F(FriendRulesTest, ApprovalMakesFriendsOfBothAndGreetingsPayGoldOncePerDay) {
  // A morning, so that the day does not end between a greeting and the one refused after it.
  server->Control("server clock set 2031-04-01T08:00");
  // Both codes are taken before the approval, because approved applicants leave this list.
  const auto received = List(2);
  const std::string first = received[0].GetAsString("friend_search_code");
  const std::string second = received[1].GetAsString("friend_search_code");
  CallUser("friend/approval",
           {{"friend_list", JsonArray{Target(first), Target(second)}}, {"summary_flg", 0}});
  // Twelve sample friends and two approved make 14, while the badge falls from 6 to 4.
  EXPECT_EQ(List(1).size(), 14u);
  EXPECT_EQ(CallUser("user/badge").Members().GetAsInt("friend"), 4);
  EXPECT_EQ(GetRefusal("friend/approval", Targets({first})), "0307");

  JsonObject greet = Targets({first, second});
  greet.Set("greeting_type", 1);
  // One call greets both new friends, and the reply's gold before and after it differs by 40 for
  // the two together.
  const JsonObject gold = CallUser("friend/greet", greet).Members();
  EXPECT_EQ(gold.GetAsLong("after_gold") - gold.GetAsLong("before_gold"), 40);
  // The two refusals differ: 0306 is for a friend already greeted today, 0305 for a player who is
  // no friend at all.
  EXPECT_EQ(GetRefusal("friend/greet", Targets({first})), "0306");
  EXPECT_EQ(GetRefusal("friend/greet", Targets({List(4)[0].GetAsString("friend_search_code")})),
            "0305");

  const auto send = [&](const std::string& text) {
    return JsonObject{{"friend_search_code", first}, {"message", text}};
  };
  EXPECT_EQ(GetRefusal("friendmessage/send", send("a@b.co")), "0201");
  // Length has its own code, 0208, apart from the 0201 for an address in the text.
  EXPECT_EQ(GetRefusal("friendmessage/send", send(std::string(101, 'x'))), "0208");
  CallUser("friendmessage/send", send("謝謝妳！"));
  const auto all =
      CallUser("friendmessage/list", {{"message_key", 1}}).Members().GetAsArray("message_list");
  ASSERT_FALSE(all.empty());
  // The message just sent comes first, so the list runs from newest to oldest; sender type 1 marks
  // the player's own words.
  EXPECT_EQ(all[0].GetAsString("message_text"), "謝謝妳！");
  EXPECT_EQ(all[0].GetAsInt("sender_type"), 1);
}

TEST_F(FriendRulesTest, AFullFriendListRefusesApprovals) {
  const auto received = List(2);
  JsonObject friends;
  // Fills the record with 50 friends, under the keys 2000000000 to 2000000049. At that number even
  // a single approval is refused.
  for (int i = 0; i < 50; ++i) friends.Set(std::to_string(2'000'000'000 + i), 1);
  server->Control("player set friends " + Json(friends).Serialize());
  const std::string first = received[0].GetAsString("friend_search_code");
  const std::string second = received[1].GetAsString("friend_search_code");
  // The code depends on how many were to be approved: 0313 for several at once, 0314 for one. An
  // application sent from a full list gets a third, 0312.
  EXPECT_EQ(GetRefusal("friend/approval", Targets({first, second})), "0313");
  EXPECT_EQ(GetRefusal("friend/approval", Targets({first})), "0314");
  EXPECT_EQ(GetRefusal("friend/request",
                       {{"friend_list",
                         JsonArray{Target(List(4)[0].GetAsString("friend_search_code"), "嗨")}}}),
            "0312");
}

TEST_F(FriendRulesTest, AReleaseAndABlockEndTheRelationOnBothSides) {
  // The code is kept from before the release, since the list no longer holds it afterwards.
  const std::string exFriend = List(1)[0].GetAsString("friend_search_code");
  CallUser("friend/delete", Targets({exFriend}));
  EXPECT_EQ(Status(exFriend), 0);
  EXPECT_EQ(List(1).size(), 11u);
  EXPECT_EQ(GetRefusal("friend/delete", Targets({exFriend})), "0305");

  // A block ends a pending application too, and the blocked player finds nobody.
  const std::string applicant = List(2)[0].GetAsString("friend_search_code");
  CallUser("blacklist/add", Targets({applicant}));
  // The six applications drop to five and the three blocked sample players become four.
  EXPECT_EQ(List(2).size(), 5u);
  EXPECT_EQ(CallUser("blacklist/list").Members().GetAsArray("black_list").size(), 4u);
  EXPECT_EQ(GetRefusal("blacklist/add", Targets({applicant})), "0301");
  CallUser("blacklist/delete", Targets({applicant}));
  // Lifting the block does not bring the application back: the standing is 0, not the 2 it was
  // before.
  EXPECT_EQ(Status(applicant), 0);
}

TEST_F(FriendRulesTest, DeletedMessagesLeaveTheHistoryAndAnUnknownOneIsRefused) {
  const std::string friendCode = List(1)[0].GetAsString("friend_search_code");
  // Sent in this order, the second text is the newer one and so comes first in the list below.
  for (const char* text : {"早安", "晚安"}) {
    CallUser("friendmessage/send", {{"friend_search_code", friendCode}, {"message", text}});
  }
  // The player's own, newest first; her friends' words are in the list too.
  const auto mine = [&] {
    std::vector<JsonObject> own;
    for (const JsonObject& message : CallUser("friendmessage/list", {{"message_key", 1}})
                                         .Members()
                                         .GetAsArray<JsonObject>("message_list")) {
      if (message.GetAsInt("sender_type") == 1) own.push_back(message);
    }
    return own;
  };
  const auto before = mine();
  // Exactly two also shows that the player had written nothing before, so the counts below concern
  // these messages alone.
  ASSERT_EQ(before.size(), 2u);
  // The id is read before the deletion, because the second attempt needs it when the message is no
  // longer listed.
  const int64_t newest = before[0].GetAsLong("user_social_id");
  CallUser("friendmessage/delete",
           {{"message_list", JsonArray{JsonObject{{"user_social_id", newest}}}}});
  const auto after = mine();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].GetAsString("message_text"), "早安");
  EXPECT_EQ(GetRefusal("friendmessage/delete",
                       {{"message_list", JsonArray{JsonObject{{"user_social_id", newest}}}}}),
            "0106");
}

TEST_F(FriendRulesTest, RankingsListTheSamplePlayersBestFirstAndProfilesShowTheirPlaces) {
  for (const int category : {0, 1}) {
    const JsonObject ranking = CallUser("ranking/list", {{"ranking_category", category}}).Members();
    EXPECT_EQ(ranking.GetAsInt("ranking_category"), category);
    EXPECT_GE(ranking.GetAsLong("last_timestamp"), 0);
    for (const char* period : {"daily", "history"}) {
      const auto rows = ranking.GetAsArray<JsonObject>(period);
      // More than a hundred rows make the comparison of neighbours meaningful, and stopping here
      // keeps rows[0] from being read in an empty list.
      ASSERT_GT(rows.size(), 100u) << period;
      EXPECT_EQ(rows[0].GetAsLong("rank"), 1);
      // Starts at 1 because each row is compared with the one before it.
      for (size_t i = 1; i < rows.size(); ++i) {
        ASSERT_GE(rows[i - 1].GetAsLong("point"), rows[i].GetAsLong("point"));
        // Equal points share a place.
        if (rows[i - 1].GetAsLong("point") == rows[i].GetAsLong("point")) {
          EXPECT_EQ(rows[i - 1].GetAsLong("rank"), rows[i].GetAsLong("rank"));
        }
      }
    }
  }
  // The row is copied out, since the list it comes from is a temporary that ends with this
  // statement.
  const auto best = CallUser("ranking/list", {{"ranking_category", 1}})
                        .Members()
                        .GetAsArray<JsonObject>("history")[0];
  const JsonObject profile =
      CallUser("friend/status", {{"friend_search_code", best.GetAsString("friend_search_code")},
                                 {"user_status_type", 0}})
          .Members();
  // Stays false when the profile has no such entry, so a missing place fails like a wrong one.
  // What the ranking calls category 1 and "history", the profile calls "minigame" and "total".
  bool listed = false;
  for (const JsonObject& entry : profile.GetAsArray<JsonObject>("ranking_data")) {
    if (entry.GetAsString("category_type") == "minigame" &&
        entry.GetAsString("period_type") == "total") {
      listed = entry.GetAsLong("rank") == 1;
    }
  }
  EXPECT_TRUE(listed);
  EXPECT_EQ(GetRefusal("ranking/list", {{"ranking_category", 2}}), "0101");
  // While the rankings are being added up the call still succeeds, and -1 in place of a time tells
  // the client so. It comes last because the switch stays on.
  server->Control("server switch ranking_aggregating");
  EXPECT_EQ(
      CallUser("ranking/list", {{"ranking_category", 0}}).Members().GetAsLong("last_timestamp"),
      -1);
}

TEST_F(FriendRulesTest, ARealPlayersCharmAndLessonsPlaceHerInTheRankings) {
  // A morning, so that the day's ranking does not start again between the lesson and the look.
  server->Control("server clock set 2031-04-01T08:00");
  server->Control("player lesson_player");
  const JsonObject status = CallUser("user/status").Members();
  const std::string code = status.GetAsString("friend_search_code");
  const int64_t charm = status.GetAsLong("avatar_point");
  // Zero would prove little here; the same goes for the lesson's points below.
  ASSERT_GT(charm, 0);
  const int64_t earned =
      CallUser("minigame/exec", {{"friend_search_code", "200000033"}, {"summary_flg", 0}})
          .Members()
          .GetAsLong("add_minigame_p");
  ASSERT_GT(earned, 0);
  // Asks the server again on each use. It gives -1 when she has no row, which cannot be confused
  // with a row of 0 points.
  const auto pointsOf = [&](int category, const char* period) -> int64_t {
    const auto rows = CallUser("ranking/list", {{"ranking_category", category}})
                          .Members()
                          .GetAsArray<JsonObject>(period);
    for (const JsonObject& row : rows) {
      if (row.GetAsString("friend_search_code") == code) return row.GetAsLong("point");
    }
    return -1;
  };
  EXPECT_EQ(pointsOf(0, "daily"), charm);
  EXPECT_EQ(pointsOf(0, "history"), charm);
  EXPECT_EQ(pointsOf(1, "daily"), earned);
  EXPECT_EQ(pointsOf(1, "history"), earned);
  const auto places =
      CallUser("friend/status", {{"friend_search_code", code}, {"user_status_type", 0}})
          .Members()
          .GetAsArray<JsonObject>("ranking_data");
  // Two categories in two periods each make four places.
  EXPECT_EQ(places.size(), 4u);

  // The next day her points of all time stay and the day's start again from none.
  server->Control("server clock advance 1d");
  EXPECT_EQ(pointsOf(1, "daily"), -1);
  EXPECT_EQ(pointsOf(1, "history"), earned);
  CallUser("minigame/exec", {{"friend_search_code", "200000033"}, {"summary_flg", 0}});
  // The day's points come from the second lesson alone, while the history adds them to the first
  // lesson's, so it must be larger.
  EXPECT_GT(pointsOf(1, "history"), pointsOf(1, "daily"));
}

// Keeps the order of the reply, so comparing two results with == compares the order as well as the
// pieces.
std::vector<std::string> Equipped(const JsonObject& room) {
  std::vector<std::string> codes;
  for (const JsonObject& piece : room.GetAsArray<JsonObject>("have_avatar_list")) {
    if (piece.GetAsInt("equip_flg") == 1) codes.push_back(piece.GetAsString("avatar_item_cd"));
  }
  return codes;
}

// Matches plain prefixes: "mav_01_" with its last underscore cannot take in a longer number such
// as "mav_010".
size_t CountOf(const std::vector<std::string>& codes, std::string_view prefix) {
  return std::ranges::count_if(codes,
                               [&](const std::string& code) { return code.starts_with(prefix); });
}

// A piece sold counts at once wherever her charm is given, not only after she next asks for her
// status.
TEST_F(FriendRulesTest, HerCharmIsWhatSheOwnsInEveryReply) {
  server->Control("player lesson_player");
  server->Control("player set point_free 1000");
  const JsonObject status = CallUser("user/status").Members();
  const std::string code = status.GetAsString("friend_search_code");
  const int64_t charm = status.GetAsLong("avatar_point");
  const Json bought = CallUser("shop/buyitem", {{"shop_item_cd", "shop_mav_06_004"},
                                                {"buy_count", 1},
                                                {"buy_type", 1},
                                                {"buy_closet_flg", 0}});
  // The piece is worth 90 charm, so a charm of 500 would become 590 here and 500 again once it is
  // sold.
  ASSERT_EQ(bought["avatar_p"], charm + 90);
  // The purchase names the new piece "user_avatar_id", and the deletion takes the same value as
  // "user_item_id".
  const JsonObject sold{{"user_item_id", bought["user_avatar_id"]}};
  CallUser("avatar/delete", {{"user_item_ids", JsonArray{sold}}});

  // The status is asked last on purpose: asked first, it could bring the charm up to date and hide
  // a stale value in the deck or the ranking.
  EXPECT_EQ(CallUser("deck/get")["avatar_p"], charm);
  const auto rows = CallUser("ranking/list", {{"ranking_category", 0}})
                        .Members()
                        .GetAsArray<JsonObject>("history");
  const auto mine = std::ranges::find_if(
      rows, [&](const JsonObject& row) { return row.GetAsString("friend_search_code") == code; });
  ASSERT_NE(mine, rows.end());
  EXPECT_EQ(mine->GetAsLong("point"), charm);
  EXPECT_EQ(CallUser("user/status")["avatar_point"], charm);
}

TEST_F(FriendRulesTest, AnotherPlayersRoomIsHers) {
  const std::string code = List(4)[0].GetAsString("friend_search_code");
  const JsonObject room = CallUser("avatar/list", {{"friend_search_code", code}}).Members();
  EXPECT_FALSE(room.GetAsString("selected_chara").empty());
  const std::vector<std::string> worn = Equipped(room);
  EXPECT_EQ(CountOf(worn, "mav_01_"), 1u);
  EXPECT_EQ(CountOf(worn, "rav_01_"), 1u);
  // The six categories are counted together, so one may be empty if another holds several; only
  // the total must lie between 6 and 12.
  size_t things = 0;
  for (const char* category : {"rav_02", "rav_03", "rav_04", "rav_05", "rav_06", "rav_07"}) {
    things += CountOf(worn, category);
  }
  EXPECT_GE(things, 6u);
  EXPECT_LE(things, 12u);
}

TEST_F(FriendRulesTest, ARoomThatItsOwnerNeverOpenedShowsHerInIt) {
  CallUser("user/badge");
  server->Control("player after_tutorial");
  // The value is read as JSON, which is why the text needs its own quotes while numbers elsewhere
  // do not.
  server->Control("player set friend_search_code \"555000111\"");
  const auto looked = [&] {
    return Equipped(CallUser("avatar/list", {{"friend_search_code", "555000111"}}).Members());
  };
  const std::vector<std::string> worn = looked();
  EXPECT_EQ(CountOf(worn, "mav_01_"), 1u);
  EXPECT_EQ(CountOf(worn, "rav_01_"), 1u);
  // A second look must show the same pieces in the same order, so what the first one showed may
  // not be chosen anew each time.
  EXPECT_EQ(looked(), worn);
}

}  // namespace
}  // namespace meridian
