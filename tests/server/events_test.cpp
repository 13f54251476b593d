/*
 * Plays scenario events against a test server the way a client does and checks both the replies
 * and the refusals. A test first puts the player or the clock in place with Control, then acts
 * through CallUser, and reads the result back from a later action or from the master data.
 * GetRefusal returns the status code of an action, and an empty string when the action was
 * accepted. The server keeps what happened between calls, so the order of lines within a test is
 * part of what it checks. The later tests run two events side by side and load saves in which both
 * shared one parameter.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <ranges>

#include "tests/support/server_test.h"

namespace meridian {
namespace {

using EventServerTest = ServerTest;

// Both codes also stand written out in controls such as "server end event star_night", in route
// and bonus codes and in the saves below, so changing a constant here is not enough to rename an
// event.
constexpr char kStars[] = "star_night";
constexpr char kVote[] = "harbour_vote";

// Builds an action's parameters by adding the event's code to whatever else the action takes. With
// no second argument the code is the whole request.
JsonObject Naming(const std::string& event, JsonObject more = {}) {
  more.Set("event_cd", event);
  return more;
}

TEST_F(EventServerTest, ATicketEarnsItsFeverGainOnceAndIsReportedOnce) {
  server->Control("player after_tutorial");
  // Asking for the list also empties it: a second call straight after returns nothing. The login's
  // gain therefore has to be taken out here, or it would stand beside the ticket's in the count
  // below.
  const auto takeGains = [&] {
    return CallUser("collect/item/info")["acquisition_list"].Elements();
  };
  EXPECT_EQ(takeGains().size(), 1u);  // The day's login.

  const JsonObject ticket{{"chara_cd", "12"}, {"ticket_cd", "12_1_1"}, {"pay_type", "ticket"}};
  CallUser("story/validmain", ticket);
  // The same ticket is completed twice. The single row found afterwards, for 6, shows that the
  // repetition added neither a second row nor a larger amount.
  CallUser("story/completeticket", ticket);
  CallUser("story/completeticket", ticket);
  const JsonArray gains = takeGains();
  ASSERT_EQ(gains.size(), 1u);
  EXPECT_EQ(gains[0]["acquisition_text"], "閱讀故事：不凋的玫瑰 × 6");
  EXPECT_TRUE(takeGains().empty());
}

TEST_F(EventServerTest, ALessonEarnsTheItemAndMoreForEachOfTheEventsCardsInTheDeck) {
  server->Control("player lesson_player");  // Soren's first card leads the deck.
  CallUser("collect/item/info");            // The day's login.
  const Json deck = CallUser("deck/get");
  EXPECT_EQ(deck["gain_card_list"].Elements().size(), 3u);
  EXPECT_EQ(CallUser("deck/rival")["rivals"].Elements().front()["gain_card_list"],
            deck["gain_card_list"]);

  // The same request is sent during the event and after its end, so the event is the only thing
  // that differs between the two results.
  const JsonObject lesson{{"friend_search_code", "200000033"}, {"summary_flg", 0}};
  CallUser("minigame/exec", lesson);
  const JsonArray gains = CallUser("collect/item/info")["acquisition_list"].Elements();
  // The lesson's own gain and the extra for the marked cards arrive as two rows of 2, in this
  // order, and not as one row of 4.
  ASSERT_EQ(gains.size(), 2u);
  EXPECT_EQ(gains[0]["acquisition_text"], "修鐘課：不凋的玫瑰 × 2");
  EXPECT_EQ(gains[1]["acquisition_text"], "活動卡片加成：不凋的玫瑰 × 2");

  // Once the event is over no card is marked and a lesson earns nothing.
  server->Control("server end event rose_garden");
  EXPECT_TRUE(CallUser("deck/get")["gain_card_list"].Elements().empty());
  CallUser("minigame/exec", lesson);
  EXPECT_TRUE(CallUser("collect/item/info")["acquisition_list"].Elements().empty());
}

TEST_F(EventServerTest, APlayerEntersOnceAndEachRouteChoiceIsKept) {
  server->Control("player after_tutorial");
  // Takes the first event of the list, so it relies on the star night being listed before the
  // harbour vote. The time reads -1 as long as she has not entered.
  const auto findEntry = [&] {
    return CallUser("user/eventstatus")["scenario"].Elements().front()["entry_at"];
  };
  EXPECT_EQ(CallUser("event/user/status", Naming(kStars))["entry_flg"], 0);
  EXPECT_EQ(findEntry(), -1);
  // The route exists, but she has not entered yet. The refusal has the same code as the one for an
  // unknown route further down.
  EXPECT_EQ(GetRefusal("event/chara/change", Naming(kStars, {{"event_route_cd", "star_night_1"}})),
            "0101");

  // The epilogue shop opens from the route choice before she has entered: none is bought yet.
  const Json epilogues = CallUser("event/epilogue/get", Naming(kStars))["chara_list"];
  ASSERT_FALSE(epilogues.Elements().empty());
  for (const Json& epilogue : epilogues.Elements()) EXPECT_EQ(epilogue["purchase_status"], 0);

  CallUser("event/user/entry", Naming(kStars));
  const Json enteredAt = findEntry();
  // The hour makes a second entry visible: if it wrote the entry time anew, the two times would
  // differ by 3600 seconds.
  server->Control("server clock advance 1h");
  CallUser("event/user/entry", Naming(kStars));
  EXPECT_EQ(findEntry(), enteredAt);
  Json status = CallUser("event/user/status", Naming(kStars));
  EXPECT_EQ(status["entry_flg"], 1);
  EXPECT_EQ(status["user_status"], 0);
  EXPECT_EQ(status["event_route_cd"], "");

  // A code that names no route is refused and uses nothing up: the valid choice that follows still
  // brings the first-entry bonus.
  EXPECT_EQ(GetRefusal("event/chara/change", Naming(kStars, {{"event_route_cd", "../1"}})), "0101");
  EXPECT_EQ(CallUser("event/chara/change", Naming(kStars, {{"event_route_cd", "star_night_2"}})),
            Json(JsonObject{{"bonus_list", JsonArray{"star_night_feb"}}}));
  // The first-entry bonus comes once, whichever route comes next.
  EXPECT_EQ(CallUser("event/chara/change",
                     Naming(kStars, {{"event_route_cd", "star_night_1"}}))["bonus_list"],
            JsonArray());
  // The second choice has replaced the first, and choosing has moved user_status from 0 to 1.
  // Checking after two choices shows that the last one is kept.
  status = CallUser("event/user/status", Naming(kStars));
  EXPECT_EQ(status["user_status"], 1);
  EXPECT_EQ(status["event_route_cd"], "star_night_1");
  EXPECT_EQ(status["chara_cd"], "1");
  EXPECT_EQ(status["story_status"], "0");
  // The other event knows nothing of it.
  EXPECT_EQ(CallUser("event/user/status", Naming(kVote))["entry_flg"], 0);

  // The route's story starts at its first ticket, which the story actions serve.
  const Json story = CallUser("event/story/list", Naming(kStars));
  EXPECT_EQ(story["chara_cd"], "1");
  EXPECT_EQ(story["chapter_cd"], "star_night_1_1");
  EXPECT_EQ(story["ticket_no"], 1);
  const Json ticket = CallMaster("story/ticket", {{"ticket_cd", story["ticket_cd"]}});
  EXPECT_FALSE(ticket["scenes"].Elements().empty());
  // The story list can be asked for a route other than the chosen one: it answers for character 2
  // here while the player's own route is still star_night_1.
  EXPECT_EQ(CallUser("event/story/list",
                     Naming(kStars, {{"event_route_cd", "star_night_2"}}))["chara_cd"],
            "2");
}

TEST_F(EventServerTest, TheMyPagesVisitBonusesComeOnceADayAndEachParameterBonusOnce) {
  server->Control("player after_tutorial");
  CallUser("event/user/entry", Naming(kStars));
  CallUser("event/chara/change", Naming(kStars, {{"event_route_cd", "star_night_11"}}));
  // A visit has an effect: it hands out what is due at that moment and returns only that. Calling
  // it again just to look would change what the next call returns.
  const auto visit = [&] {
    return CallUser("event/user/mypagevisited", Naming(kStars))["bonus_list"];
  };
  // Looks a bonus up by code and tells whether she holds it. A code that is not in the list also
  // gives false.
  const auto hasBonus = [&](const std::string& code) {
    const Json rows = CallUser("event/bonus/specialitem", Naming(kStars))["special_item_list"];
    for (const Json& item : rows.Elements()) {
      if (item["special_item_cd"] == Json(code)) return item["get_flg"] == Json(1);
    }
    return false;
  };
  EXPECT_EQ(visit(), JsonArray{"star_night_eb"});
  EXPECT_TRUE(hasBonus("star_night_eb"));
  EXPECT_EQ(visit(), JsonArray());

  // 1200 is enough for star_night_p1k but not for star_night_p3k. The next visit finds the
  // parameter unchanged and brings nothing, and after a day only the daily star_night_eb comes
  // back.
  server->Control("player set scenario_event_parameter 1200");
  EXPECT_EQ(visit(), JsonArray{"star_night_p1k"});
  EXPECT_FALSE(hasBonus("star_night_p3k"));
  EXPECT_EQ(visit(), JsonArray());
  server->Control("server clock advance 1d");
  EXPECT_EQ(visit(), JsonArray{"star_night_eb"});
}

TEST_F(EventServerTest, AnEarlyClearCountsItsHoursFromTheFirstRouteChoice) {
  server->Control("player after_tutorial");
  // Fetches the early-clear row afresh at each call, because its limit_time depends on the
  // server's clock. If the row is missing the result is a null Json, which fails the comparisons
  // with numbers below.
  const auto early = [&] {
    const Json rows = CallUser("event/bonus/specialitem", Naming(kStars))["special_item_list"];
    for (const Json& item : rows.Elements()) {
      if (item["special_item_cd"] == Json("star_night_egb")) return item;
    }
    return Json();
  };
  CallUser("event/user/entry", Naming(kStars));
  EXPECT_EQ(early()["is_limit_flg"], 1);
  // limit_time has three kinds of value in this test: 0 before a route is chosen, the seconds left
  // while the hours run, and -1 once they are over.
  EXPECT_EQ(early()["limit_time"], 0);
  // The server's clock goes on between requests: a second may pass.
  const auto secondsLeft = [&] { return early()["limit_time"].AsLong().GetOrElse(0); };
  CallUser("event/chara/change", Naming(kStars, {{"event_route_cd", "star_night_2"}}));
  // 72 hours are 259200 seconds. Centring on one less with a tolerance of 1 accepts 259198 to
  // 259200, so the clock may move on by up to two seconds but the value may not exceed the full
  // time.
  EXPECT_NEAR(secondsLeft(), 72 * 3600 - 1, 1);
  // Another route later does not start the hours again.
  server->Control("server clock advance 70h");
  // After 70 of the 72 hours about 7200 seconds must be left. If this second choice started the
  // hours again, the value would be back near 259200.
  CallUser("event/chara/change", Naming(kStars, {{"event_route_cd", "star_night_1"}}));
  EXPECT_NEAR(secondsLeft(), 2 * 3600 - 1, 1);
  // 73 hours have now gone by since the first choice, one more than allowed. The row shows the
  // time as over and the bonus as not received.
  server->Control("server clock advance 3h");
  EXPECT_EQ(early()["limit_time"], -1);
  EXPECT_EQ(early()["get_flg"], 0);
}

TEST_F(EventServerTest, ThePreparedPlayerPastTwoEndingsHasThemOnHerRoute) {
  server->Control("player event_endings");
  const Json story = CallUser("event/story/list", Naming(kStars));
  EXPECT_EQ(story["clear_a1_flg"], 1);
  EXPECT_EQ(story["clear_b1_flg"], 1);
  EXPECT_EQ(story["clear_c1_flg"], 0);
  EXPECT_EQ(CallUser("event/user/status", Naming(kStars))["user_status"], 4);
  // Both kinds of visit bonus can come from one visit, the daily one first. This prepared player
  // therefore already has the parameter that star_night_p1k asks for.
  EXPECT_EQ(CallUser("event/user/mypagevisited", Naming(kStars))["bonus_list"],
            Json(JsonArray{"star_night_eb", "star_night_p1k"}));
}

TEST_F(EventServerTest, ARouteIsReadInOrderPastItsLoveMissionAndItsChosenEnding) {
  server->Control("player event_love_mission");
  // Asking for the next ticket does not move her on: the answer stays the same until a ticket or a
  // mission is completed. The test can therefore ask again wherever it needs the current position.
  const auto next = [&] { return CallUser("event/story/nextticket", Naming(kStars)); };
  // Reads one ticket as the client would, first checking that it is readable and then completing
  // it. The reply to the completion is returned, since it tells which mission was raised or that
  // the route has ended.
  const auto read = [&](const Json& ticket) {
    EXPECT_EQ(
        CallUser("event/story/valid", Naming(kStars, {{"ticket_cd", ticket}}))["readable_flg"], 1);
    return CallUser("event/story/completeticket", Naming(kStars, {{"ticket_cd", ticket}}));
  };
  const Json first = next()["ticket_cd"];
  EXPECT_EQ(first, "star_night_1_2_1");
  // Completing the chapter's second ticket while the first is still due is refused, and it leaves
  // her place as it was: the first can be read right after.
  EXPECT_EQ(
      GetRefusal("event/story/completeticket", Naming(kStars, {{"ticket_cd", "star_night_1_2_2"}})),
      "0601");

  // The chapter's first ticket raises the love mission, which holds back the second.
  const Json done = read(first);
  EXPECT_EQ(done["mission_group_cd"], "119");
  EXPECT_EQ(done["ticket_order_no"], 1);
  EXPECT_EQ(done["last_ticket_order_no"], 2);
  const Json waiting = next();
  EXPECT_EQ(waiting["mission_group_cd"], "119");
  EXPECT_EQ(waiting["required_b_parameter"], 300);
  // The waiting step still names a ticket, but that ticket is not readable until the mission is
  // completed. A caller cannot take the presence of ticket_cd as permission to read.
  EXPECT_EQ(CallUser("event/story/valid",
                     Naming(kStars, {{"ticket_cd", waiting["ticket_cd"]}}))["readable_flg"],
            0);
  // One request is used for both attempts, so only the parameter decides: below 300 it is refused
  // with 0602, and at exactly 300 it is accepted. The bound is inclusive.
  const JsonObject love = Naming(kStars, {{"mission_cd", waiting["mission_cd"]}});
  EXPECT_EQ(GetRefusal("event/story/completemission", love), "0602");
  server->Control("player set scenario_event_parameter 300");
  EXPECT_FALSE(CallUser("event/story/completemission", love).IsNull());
  EXPECT_EQ(next()["mission_group_cd"], "");

  // Chapter 3 ends at the route mission: C stays shut until A and B are both behind her.
  EXPECT_EQ(read(next()["ticket_cd"])["mission_group_cd"], "");
  // Three reads lead from the love mission to the branch. The first of them raises no mission, and
  // the third raises group 117.
  read(next()["ticket_cd"]);
  const Json last = read(next()["ticket_cd"]);
  EXPECT_EQ(last["mission_group_cd"], "117");
  const Json branch = next();
  EXPECT_EQ(branch["required_b_parameter"], 800);
  // At the branch the story list has no ticket to offer. An empty ticket_cd thus does not by
  // itself mean that the route is finished.
  EXPECT_EQ(CallUser("event/story/list", Naming(kStars))["ticket_cd"], "");
  // Names an ending for the branch's mission. The mission's code comes from the step fetched
  // above, so that step has to be read before any choice is built.
  const auto choose = [&](const char* ending) {
    return Naming(kStars, {{"mission_cd", branch["mission_cd"]}, {"route_type", ending}});
  };
  // Both refusals happen with a parameter of 300 where 800 is required, and yet they differ:
  // ending c gives 0101 because it is shut, while b is open and only lacks points, which gives
  // 0602.
  EXPECT_EQ(GetRefusal("event/story/completemission", choose("c")), "0101");
  EXPECT_EQ(GetRefusal("event/story/completemission", choose("b")), "0602");
  server->Control("player set scenario_event_parameter 900");
  CallUser("event/story/completemission", choose("b"));
  EXPECT_EQ(CallUser("event/user/status", Naming(kStars))["route_type"], "b");

  // The ending brings its bonuses once, and the next choice of the route starts at the branch.
  const Json ending = read(next()["ticket_cd"]);
  EXPECT_EQ(ending["route_end"], 1);
  EXPECT_EQ(ending["first_chara_clear_flg"], 1);
  EXPECT_EQ(ending["route_clear_bonus"],
            Json(JsonArray{"star_night_1_peb", "star_night_1eb", "star_night_egb"}));
  // After an ending nothing comes next until a route is chosen again. Choosing the same route puts
  // her back at mission 117, not at its first ticket, so the same ending can be read again at
  // once.
  EXPECT_EQ(next()["ticket_cd"], "");
  CallUser("event/chara/change", Naming(kStars, {{"event_route_cd", "star_night_1"}}));
  EXPECT_EQ(next()["mission_group_cd"], "117");
  CallUser("event/story/completemission", choose("b"));
  const Json again = read(next()["ticket_cd"]);
  // The second reading ends the route as the first did, but its bonus list is empty and its
  // first-clear flag is 0.
  EXPECT_EQ(again["route_clear_bonus"], Json(JsonArray()));
  EXPECT_EQ(again["first_chara_clear_flg"], 0);
}

TEST_F(EventServerTest, TheLoveItemsLeaveTheShopWithTheEvent) {
  server->Control("player event_entrant");
  // Bought once while the event runs and again after its end with the same request. The first
  // purchase raises the event's parameter to 60.
  const JsonObject tea{{"shop_item_cd", "comet_tea_gems"}, {"buy_count", 1}, {"buy_type", 1}};
  EXPECT_EQ(CallUser("shop/buyitem", tea)["scenario_event_parameter"], 60);
  // Five wishes a day at most.
  const JsonObject wishes{
      {"shop_item_cd", "meteor_ticket_gold"}, {"buy_count", 5}, {"buy_type", 2}};
  EXPECT_EQ(CallUser("shop/buyitem", wishes)["item_count"], 5);
  EXPECT_EQ(GetRefusal("shop/buyitem",
                       {{"shop_item_cd", "meteor_ticket_gold"}, {"buy_count", 1}, {"buy_type", 2}}),
            "1402");
  // Eleven days take the clock past the event's end. Here it is enough that the purchase is
  // refused at all; EventGoodsTest checks the exact code.
  server->Control("server clock advance 11d");
  EXPECT_FALSE(GetRefusal("shop/buyitem", tea).empty());
}

TEST_F(EventServerTest, VotesAreSpentOutOfTheParameterAndListedNewestFirst) {
  server->Control("player after_tutorial");
  server->Control("player set scenario_event_parameter 10");
  // The order of the two entries matters. The ten points were set before she had entered any
  // event, and such points go to the event entered first. Entering the star night first would
  // leave the harbour without points for the votes below.
  CallUser("event/user/entry", Naming(kVote));
  CallUser("event/user/entry", Naming(kStars));
  const auto vote = [&](const std::string& event, const std::string& keeper, int count) {
    return GetRefusal("event/parameter/vote",
                      Naming(event, {{"vote_chara_cd", keeper}, {"vote_parameter", count}}));
  };
  // Four and six use up the ten exactly. The second vote starts from the 6 that the first one left
  // and ends at 0, which is what the newest history row shows below.
  EXPECT_EQ(vote(kVote, "harbour_vote_5", 4), "");
  EXPECT_EQ(vote(kVote, "harbour_vote_10", 6), "");
  struct Case {
    std::string event, keeper;
    int count;
  };
  // Three different reasons lead to the same code, 0101, so each expectation prints its event and
  // keeper to tell the cases apart. None of them adds a row to the history, which still has two.
  for (const auto& [event, keeper, count] : std::vector<Case>{
           {kVote, "harbour_vote_5", 1},   // None is left.
           {kVote, "harbour_vote_99", 0},  // No such keeper.
           {kStars, "harbour_vote_5", 1},  // That event has no vote.
       }) {
    EXPECT_EQ(vote(event, keeper, count), "0101") << event << " " << keeper;
  }
  const Json status = CallUser("event/user/status", Naming(kVote));
  EXPECT_EQ(status["vote_parameter"], 10);
  EXPECT_EQ(status["vote_chara_list"].Elements().size(), 2u);
  const JsonArray history =
      CallUser("event/parameter/history", Naming(kVote))["history"].Elements();
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0]["vote_chara_cd"], "harbour_vote_10");
  EXPECT_EQ(history[0]["history_from"], 6);
  EXPECT_EQ(history[0]["history_to"], 0);
  EXPECT_EQ(history[0]["history_param"], 6);

  // Each keeper ranks those who voted for him, the sample's players among them, most first, and
  // the voter learns her place with each.
  const Json myCode = CallUser("user/statusmin")["friend_search_code"];
  // Works out her place from the votes and compares it with the rank the server gives. The place
  // is one more than the number of voters with strictly more votes, so ties share it: with 5, 4
  // and 4 votes, both fours are second. If her own row is missing, `mine` stays null and the
  // expectations fail.
  const auto placeOf = [&](const std::string& keeper, int64_t votes) {
    const JsonArray voters = CallUser("event/ranking/votelist",
                                      Naming(kVote, {{"vote_chara_cd", keeper}}))["ranking_list"]
                                 .Elements();
    EXPECT_GT(voters.size(), 100u) << keeper;
    int64_t place = 1;
    Json mine;
    for (const Json& voter : voters) {
      if (voter["vote_parameter"].AsLong().GetOrElse(0) > votes) ++place;
      if (voter["friend_search_code"] == myCode) mine = voter;
    }
    EXPECT_EQ(mine["vote_parameter"], votes) << keeper;
    EXPECT_EQ(mine["rank"], place) << keeper;
    return place;
  };
  const JsonArray ranks =
      CallUser("event/ranking/votestatus", Naming(kVote))["rank_list"].Elements();
  std::map<std::string, Json> rankOf;
  // Collecting the ranks by keeper makes the size check count different keepers, since a repeated
  // code would overwrite its own entry. A keeper she has not voted for has rank -1, and with two
  // votes cast among four keepers there are two of these.
  for (const Json& rank : ranks)
    rankOf[rank["vote_chara_cd"].AsString().GetOrElse(std::string())] = rank["rank"];
  EXPECT_EQ(rankOf.size(), 4u);
  EXPECT_EQ(rankOf["harbour_vote_5"], placeOf("harbour_vote_5", 4));
  EXPECT_EQ(rankOf["harbour_vote_10"], placeOf("harbour_vote_10", 6));
  EXPECT_EQ(std::ranges::count(rankOf | std::views::values, Json(-1)), 2);
  EXPECT_EQ(
      GetRefusal("event/ranking/votelist", Naming(kVote, {{"vote_chara_cd", "harbour_vote_99"}})),
      "0101");
  EXPECT_EQ(GetRefusal("event/ranking/votestatus", Naming(kStars)), "0101");
}

TEST_F(EventServerTest, AnEventOrFeverEndedNowIsOverForEveryAction) {
  server->Control("player after_tutorial");
  CallUser("event/user/entry", Naming(kStars));
  EXPECT_NE(CallUser("event/user/status", Naming(kStars))["fever_cd"], "");
  // Ending the fever leaves the event itself running: the status still answers and only its
  // fever_cd becomes empty.
  server->Control("server end fever star_night");
  EXPECT_EQ(CallUser("event/user/status", Naming(kStars))["fever_cd"], "");

  // Reads the end time from the master data, not from the player's status. It takes the first
  // event listed, which has to be the star night for the comparison below to mean anything.
  const auto findEnd = [&] {
    return CallMaster("event/mst")["event_list"].Elements().front()["ended_at"].AsLong().GetOrElse(
        0);
  };
  const auto plannedEnd = findEnd();
  // The planned end and the hash are kept before the event is ended, because both change with it.
  // The new hash is what shows that the master data is no longer the same.
  const std::string masterHash = host->masterHash;
  CallUser("debug/event/end", Naming(kStars, {{"target", "event"}}));
  for (const char* action : {"event/user/status", "event/user/entry", "event/user/mypagevisited",
                             "event/story/list", "event/bonus/specialitem", "event/banner/list"}) {
    EXPECT_EQ(GetRefusal(action, Naming(kStars)), "3001") << action;
  }
  // A code that names no event is refused like an event that is over. The player's own event list
  // still answers and simply holds one event fewer.
  EXPECT_EQ(GetRefusal("event/user/status", Naming("unknown")), "3001");
  EXPECT_EQ(CallUser("user/eventstatus")["scenario"].Elements().size(), 1u);
  EXPECT_LT(findEnd(), plannedEnd);
  EXPECT_NE(host->masterHash, masterHash);
  // The vote event runs on.
  EXPECT_EQ(GetRefusal("event/user/status", Naming(kVote)), "");
}

/// A control that gives the player `count` friends in the event, from the hub's own players.
std::string EventFriends(int count) {
  // The codes run on from 1000000001, so 28 friends are 1000000001 to 1000000028. Counts up to 40
  // stay clear of 1000000041 and above, whose standings the cases below depend on.
  JsonObject friends;
  for (int index = 0; index < count; ++index) friends.Set(std::to_string(1000000001 + index), 0);
  return "player set event_star_night_friends " + Json(friends).Serialize();
}

// Builds the parameters for accepting several applicants in one request, one row for each code.
// The limit on friends can then be tested against a whole group as well as a single applicant.
JsonObject Applicants(std::initializer_list<const char*> codes) {
  JsonArray list;
  for (const char* code : codes) list.push_back(JsonObject{{"friend_search_code", code}});
  return JsonObject{{"friend_list", list}};
}

// Her friends in the event, the applications she has received and those she has sent: each row is
// dated, newest first.
TEST_F(EventServerTest, EveryRowOfTheEventsFriendListsIsDatedNewestFirst) {
  server->Control("player event_entrant");
  // The keys select the three lists: 1 her friends, 2 the applications received, 3 those sent.
  for (const int key : {1, 2, 3}) {
    const JsonArray rows =
        CallUser("event/friend/list", Naming(kStars, {{"friend_key", key}}))["friend_list"]
            .Elements();
    ASSERT_FALSE(rows.empty()) << key;
    // Starting from the largest value lets the first row pass whatever its date. After that a row
    // may be as old as the one before it but not newer, so equal dates are allowed.
    int64_t previous = std::numeric_limits<int64_t>::max();
    for (const Json& row : rows) {
      const int64_t date = row.Members().GetAsLong("friend_date");
      EXPECT_GT(date, 0) << key;
      EXPECT_LE(date, previous) << key;
      previous = date;
    }
  }
}

// The sample's players stand towards a new player in the event thus: 1000000041 to 46 friends,
// 47 to 51 have applied to her, she has applied to 52 to 54; 1000000071 is a stranger there.
TEST_F(EventServerTest, TheEventsFriendActionsAreRefusedByTheStandingAndTheLimits) {
  server->Control("player event_entrant");
  CallUser("event/friend/list", Naming(kStars));  // Her standings are made at the first look.
  // A withdrawal states both sides: 3 because she has applied, 2 because the other has received
  // it. The case with 1 as the other side's standing is refused with 0309 although the application
  // exists, so it can still be withdrawn afterwards.
  const JsonObject withdraw{{"friend_search_code", "1000000052"},
                            {"self_friend_status_key", 3},
                            {"to_friend_status_key", 2}};
  // The cases share one player and build on each other, so their order has to stay. Releasing a
  // friend is what makes the second release fail, and applying at the limit relies on the 30
  // friends set by the case before it. The limit is 30: 28 and five more are refused, 30 and one
  // more are refused, 29 and one more are accepted. The case that ends the event has to come last.
  const struct {
    const char* what;
    std::string control;
    const char* action;
    JsonObject params;
    const char* status;
  } kCases[] = {
      {"an unknown code", "", "event/friend/request", {{"friend_search_code", "999"}}, "0115"},
      {"applying to a friend",
       "",
       "event/friend/request",
       {{"friend_search_code", "1000000041"}},
       "0320"},
      {"withdrawing from a friend",
       "",
       "event/friend/cancel",
       {{"friend_search_code", "1000000041"},
        {"self_friend_status_key", 3},
        {"to_friend_status_key", 2}},
       "0323"},
      {"withdrawing what was never sent",
       "",
       "event/friend/cancel",
       {{"friend_search_code", "1000000071"},
        {"self_friend_status_key", 3},
        {"to_friend_status_key", 2}},
       "0308"},
      {"releasing a friend", "", "event/friend/cancel", {{"friend_search_code", "1000000041"}}, ""},
      {"releasing her again",
       "",
       "event/friend/cancel",
       {{"friend_search_code", "1000000041"}},
       "0305"},
      {"releasing who applied",
       "",
       "event/friend/cancel",
       {{"friend_search_code", "1000000052"}},
       "0305"},
      {"withdrawing by a standing that is not hers",
       "",
       "event/friend/cancel",
       {{"friend_search_code", "1000000052"},
        {"self_friend_status_key", 3},
        {"to_friend_status_key", 1}},
       "0309"},
      {"withdrawing", "", "event/friend/cancel", withdraw, ""},
      {"withdrawing twice", "", "event/friend/cancel", withdraw, "0308"},
      {"accepting who never applied", "", "event/friend/approval", Applicants({"1000000071"}),
       "0307"},
      {"accepting five past the limit", EventFriends(28), "event/friend/approval",
       Applicants({"1000000047", "1000000048", "1000000049", "1000000050", "1000000051"}), "0313"},
      {"accepting one at the limit", EventFriends(30), "event/friend/approval",
       Applicants({"1000000047"}), "0314"},
      {"applying at the limit",
       "",
       "event/friend/request",
       {{"friend_search_code", "1000000071"}},
       "0312"},
      {"accepting the last one", EventFriends(29), "event/friend/approval",
       Applicants({"1000000047"}), ""},
      {"after the event", "server end event star_night", "event/friend/list", {}, "3001"},
  };
  for (const auto& each : kCases) {
    // An empty control keeps the state the previous case left. An empty expected status means that
    // the action is accepted.
    if (!each.control.empty()) server->Control(each.control);
    EXPECT_EQ(GetRefusal(each.action, Naming(kStars, each.params)), each.status) << each.what;
  }
}

// Whoever she applies to would find her among his applicants with no points, and her profile
// there refused.
TEST_F(EventServerTest, OnlyAPlayerWhoHasEnteredTheEventAppliesThere) {
  server->Control("player after_tutorial");
  const JsonObject apply =
      Naming(kStars, {{"friend_search_code", "1000000071"}, {"message", "嗨"}});
  // Counts how often the stranger appears among the applications she has sent. The list is fetched
  // at each call, so it shows the state after the latest request, and it also answers before she
  // has entered the event.
  const auto sentTo71 = [&] {
    const Json sent = CallUser("event/friend/list", Naming(kStars, {{"friend_key", 3}}));
    return std::ranges::count(sent["friend_list"].Elements(), Json("1000000071"),
                              [](const Json& row) { return row["friend_search_code"]; });
  };
  EXPECT_EQ(GetRefusal("event/friend/request", apply), "3007");
  // The refusal has to leave no trace: an application stored in spite of it would be counted here.
  // The same request goes through once she has entered.
  EXPECT_EQ(sentTo71(), 0);
  CallUser("event/user/entry", Naming(kStars));
  EXPECT_EQ(GetRefusal("event/friend/request", apply), "");
  EXPECT_EQ(sentTo71(), 1);
}

// The event's withdrawal names both standings, so two applications to each other could not be
// withdrawn there: they make friends. The hub's takes any, and there the two stand side by side.
TEST_F(EventServerTest, AnApplicationToAnApplicantBefriendsInTheEventAndNotInTheHub) {
  server->Control("player event_entrant");
  const JsonObject applicant = Naming(kStars, {{"friend_search_code", "1000000047"}});
  // The standing goes from 2, he has applied to her, straight to 1, friends. Her own application
  // is not left waiting as sent.
  EXPECT_EQ(CallUser("event/friend/status", applicant)["friend_status"], 2);
  CallUser("event/friend/request",
           Naming(kStars, {{"friend_search_code", "1000000047"}, {"message", "一起看星星吧"}}));
  EXPECT_EQ(CallUser("event/friend/status", applicant)["friend_status"], 1);

  const std::string hubApplicant = CallUser("friend/list", {{"friend_key", 2}})
                                       .Members()
                                       .GetAsArray<JsonObject>("friend_list")
                                       .at(0)
                                       .GetAsString("friend_search_code");
  const JsonObject target{{"friend_search_code", hubApplicant}, {"message", "你好"}};
  CallUser("friend/request", {{"friend_list", JsonArray{target}}});
  // In the hub the same step leaves him once among the applicants and once among those she has
  // applied to. The standing reported at the end is still 2, so the application received is the
  // one shown.
  for (const int key : {2, 3}) {
    const Json list = CallUser("friend/list", {{"friend_key", key}});
    EXPECT_EQ(std::ranges::count(list["friend_list"].Elements(), Json(hubApplicant),
                                 [](const Json& row) { return row["friend_search_code"]; }),
              1)
        << key;
  }
  const JsonObject status{{"friend_search_code", hubApplicant}, {"user_status_type", 1}};
  EXPECT_EQ(CallUser("friend/status", status)["friend_status"], 2);
}

TEST_F(EventServerTest, TheEventsStatusTellsThePlayersPlaceInItsRanking) {
  server->Control("player event_entrant");
  // Without points she has no place in the ranking. The flag becomes 1 only after the parameter is
  // set below.
  EXPECT_EQ(CallUser("event/user/status", Naming(kStars))["rankin_flg"], 0);
  CallUser("event/friend/list", Naming(kStars));
  server->Control("player set scenario_event_parameter 4321");
  const Json status = CallUser("event/user/status", Naming(kStars));
  const Json ranking = CallUser("event/ranking/list", Naming(kStars));
  const auto rows = ranking["ranking_list"].Elements();
  ASSERT_EQ(rows.size(), 101u);
  int64_t place = 0;
  for (const Json& row : rows) {
    // Her row is found by its points, so this works as long as no other player in the ranking has
    // exactly 4321. If no row matches, the place stays 0.
    if (row["event_parameter"] == Json(4321)) place = row.Members().GetAsLong("rank");
  }
  EXPECT_EQ(status["ranking"], place);
  EXPECT_EQ(status["rankin_flg"], 1);
  // These are the six friends 1000000041 to 1000000046 she starts with in the event.
  EXPECT_EQ(status["friend_count"], 6);
  EXPECT_EQ(ranking["border_ranking_list"].Elements().back()["rank"], 100);
}

// The two scenario events run side by side; what she earns, casts, ranks and befriends in one
// stays there.
TEST_F(EventServerTest, EachOfTwoEventsKeepsItsOwnPointsRankingHistoryAndFriends) {
  server->Control("player event_voter");  // Three points in the harbour's election, none else.
  const std::string me = CallUser("user/status")["friend_search_code"].AsString().GetOrElse("");
  const auto status = [&](const char* event) {
    return CallUser("event/user/status", Naming(event));
  };
  // Finds her row in an event's ranking by her code. A null result means she is not ranked there,
  // which is the expected state for the star night before she earns anything in it.
  const auto rankingRow = [&](const char* event) {
    const Json ranking = CallUser("event/ranking/list", Naming(event));
    for (const Json& row : ranking["ranking_list"].Elements()) {
      if (row["friend_search_code"] == Json(me)) return row;
    }
    return Json();
  };
  // Gathers the parameter of every listed event by its code. Comparing the whole map below checks
  // the two values and also that no further event is listed.
  const auto eventStatus = [&] {
    std::map<std::string, Json> parameters;
    const Json status = CallUser("user/eventstatus");
    for (const Json& event : status["scenario"].Elements()) {
      parameters[event["event_cd"].AsString().GetOrElse("")] = event["event_parameter"];
    }
    return parameters;
  };
  EXPECT_EQ(status(kStars)["event_p"], 0);
  EXPECT_EQ(status(kStars)["rankin_flg"], 0);
  EXPECT_TRUE(rankingRow(kStars).IsNull());

  CallUser("event/user/entry", Naming(kStars));
  CallUser("event/chara/change", Naming(kStars, {{"event_route_cd", "star_night_1"}}));
  const JsonObject tea{{"shop_item_cd", "comet_tea_gems"}, {"buy_count", 1}, {"buy_type", 1}};
  EXPECT_EQ(CallUser("shop/buyitem", tea)["scenario_event_parameter"], 60);
  EXPECT_EQ(status(kStars)["event_p"], 60);
  EXPECT_EQ(status(kVote)["event_p"], 3);
  EXPECT_EQ(eventStatus(), (std::map<std::string, Json>{{kStars, 60}, {kVote, 3}}));
  EXPECT_EQ(rankingRow(kStars)["event_parameter"], 60);
  EXPECT_EQ(rankingRow(kVote)["event_parameter"], 3);
  EXPECT_EQ(status(kVote)["ranking"], rankingRow(kVote)["rank"]);
  EXPECT_EQ(status(kStars)["ranking"], rankingRow(kStars)["rank"]);

  // Votes come out of the harbour's three alone.
  const auto vote = [&](int count) {
    return GetRefusal("event/parameter/vote", Naming(kVote, {{"vote_chara_cd", "harbour_vote_5"},
                                                             {"vote_parameter", count}}));
  };
  // She holds 60 points in the star night and 3 in the harbour. Four votes are refused although 63
  // points in all would cover them, and three are accepted.
  EXPECT_EQ(vote(4), "0101");
  EXPECT_EQ(vote(3), "");
  EXPECT_EQ(CallUser("event/parameter/history", Naming(kVote))["history"].Elements().size(), 1u);
  EXPECT_TRUE(CallUser("event/parameter/history", Naming(kStars))["history"].Elements().empty());
  EXPECT_EQ(status(kStars)["event_p"], 60);

  // An application in one event's circle is not one in the other's.
  const auto sent = [&](const char* event) {
    const Json list = CallUser("event/friend/list", Naming(event, {{"friend_key", 3}}));
    JsonArray codes;
    for (const Json& row : list["friend_list"].Elements())
      codes.push_back(row["friend_search_code"]);
    return codes;
  };
  // The harbour's list is taken before she applies in the star night, so that it can be compared
  // unchanged afterwards.
  const JsonArray sentInHarbour = sent(kVote);
  CallUser("event/friend/request", Naming(kStars, {{"friend_search_code", "1000000071"}}));
  EXPECT_EQ(std::ranges::count(sent(kStars), Json("1000000071")), 1);
  EXPECT_EQ(sent(kVote), sentInHarbour);
}

// Each event gives its players its own ways to earn its points: its lesson against its own rivals,
// and its love items. Both raise its parameter and no other's.
TEST_F(EventServerTest, EachEventsLessonAndLoveItemsEarnItsOwnPoints) {
  const struct {
    const char* event;
    const char* other;
    const char* route;
    const char* rival;
    const char* loveItem;
  } kCases[] = {
      {kStars, kVote, "star_night_1", "300000033", "comet_tea_gems"},
      {kVote, kStars, "harbour_vote_5", "300000066", "sea_soda_gems"},
  };
  // Each case starts from a player fresh from the tutorial. Without that, the star night's points
  // from the first case would still be there in the second, where the star night is the event
  // expected to have 0.
  for (const auto& each : kCases) {
    server->Control("player after_tutorial");
    CallUser("event/user/entry", Naming(each.event));
    CallUser("event/chara/change", Naming(each.event, {{"event_route_cd", each.route}}));
    // A missing value becomes -1, so it cannot pass for the true 0 expected of the other event.
    const auto parameter = [&](const char* event) {
      return CallUser("event/user/status", Naming(event))["event_p"].AsLong().GetOrElse(-1);
    };
    const JsonArray rivals = CallUser("event/deck/rival", Naming(each.event))["rivals"].Elements();
    EXPECT_EQ(rivals.size(), 3u) << each.event;
    EXPECT_EQ(std::ranges::count_if(rivals,
                                    [&](const Json& rival) {
                                      return rival["friend_search_code"] == Json(each.rival);
                                    }),
              1)
        << each.event;
    const Json lesson =
        CallUser("event/minigame/exec",
                 Naming(each.event, {{"friend_search_code", each.rival}, {"summary_flg", 0}}));
    // The lesson's gain is not fixed in the test; it only has to be positive. The later checks are
    // made relative to it: a gain of 25 would give 85 after the love item's 60.
    const int64_t earned = lesson["add_event_parameter"].AsLong().GetOrElse(0);
    EXPECT_GT(earned, 0) << each.event;
    EXPECT_EQ(parameter(each.event), earned) << each.event;
    const JsonObject buy{{"shop_item_cd", each.loveItem}, {"buy_count", 1}, {"buy_type", 1}};
    EXPECT_EQ(CallUser("shop/buyitem", buy)["scenario_event_parameter"], earned + 60) << each.event;
    EXPECT_EQ(parameter(each.event), earned + 60) << each.event;
    EXPECT_EQ(parameter(each.other), 0) << each.event;
  }
}

// A save made while the events shared one parameter gives each event what its own records show it
// earned: first the votes cast in it, then its lessons' gains; the rest stays with the event
// entered first. The records stand as the old save left them.
TEST_F(EventServerTest, ASaveOfOneSharedParameterKeepsItForTheEventsThatEarnedIt) {
  const std::string stars =
      R"("star_night": {"entry_at": 100, "event_route_cd": "star_night_1", "user_status": 1,)"
      R"( "minigame_history": [{"add_event_parameter": 40}, {"add_event_parameter": 25}]})";
  const std::string harbour =
      R"("harbour_vote": {"entry_at": 200, "event_route_cd": "harbour_vote_5", "user_status": 1,)"
      R"( "vote_parameter": 5, "votes": {"harbour_vote_5": 5}})";
  // Drops the closing brace of the harbour's record so that the lesson history can be added inside
  // it, and closes it again.
  const std::string harbourWithLessons = harbour.substr(0, harbour.size() - 1) +
                                         R"(, "minigame_history": [{"add_event_parameter": 20}]})";
  // The star night's lessons show 40 + 25 = 65 and the harbour's votes show 5. Of 80 shared
  // points, 5 and 65 are assigned and the other 10 go to the star night, entered at 100: 75 and 5.
  // Of 30, the votes take 5 and 25 are left. With 20 more from the harbour's lessons, 75 remain
  // after the votes; the star night takes its 65 and the harbour gets the last 10, which makes 15.
  const struct {
    const char* what;
    std::string entries;
    int shared;
    int inStars, inHarbour;
  } kCases[] = {
      {"entered in the harbour alone", "{" + harbour + "}", 8, 0, 8},
      {"both, with more than they show", "{" + stars + ", " + harbour + "}", 80, 75, 5},
      {"both, with less than they show", "{" + stars + ", " + harbour + "}", 30, 25, 5},
      // The harbour's lessons earned beyond its votes: what a vote spends there is its own.
      {"both, the harbour with lessons", "{" + stars + ", " + harbourWithLessons + "}", 80, 65, 15},
  };
  for (const auto& each : kCases) {
    server->Control("player after_tutorial");
    server->Control("player set scenario_events " + each.entries);
    // The shared value is set after the entries and before anything is read, so both parts of the
    // old save are in place when the points are first divided.
    server->Control("player set scenario_event_parameter " + std::to_string(each.shared));
    const auto parameter = [&](const char* event) {
      return CallUser("event/user/status", Naming(event))["event_p"];
    };
    EXPECT_EQ(parameter(kStars), each.inStars) << each.what;
    EXPECT_EQ(parameter(kVote), each.inHarbour) << each.what;
    // Votes leave the save in its old shape, and spend only what the harbour holds: however it is
    // handed out again, neither event's parameter moves.
    if (const int left = each.inHarbour - 5; left > 0) {
      CallUser("event/parameter/vote",
               Naming(kVote, {{"vote_chara_cd", "harbour_vote_5"}, {"vote_parameter", left}}));
      EXPECT_EQ(server->GetPlayerState()["scenario_event_parameter"], each.shared) << each.what;
      EXPECT_EQ(parameter(kStars), each.inStars) << each.what;
      EXPECT_EQ(parameter(kVote), each.inHarbour) << each.what;
    }
    // Entering, which keeps the parameters apart in the save, moves none of them.
    CallUser("event/user/entry", Naming(kStars));
    EXPECT_EQ(parameter(kStars), each.inStars) << each.what;
    EXPECT_EQ(parameter(kVote), each.inHarbour) << each.what;
  }
}

// The votes' history of such a save counted what was left of the shared parameter: once it is
// read, and from then on, it counts what is left of the event's own, as the votes cast since do.
TEST_F(EventServerTest, AnOldSavesVoteHistoryCountsWhatWasLeftOfTheEventsOwnParameter) {
  // Builds the same save with only the entry times exchanged. The star night's lessons show 65 and
  // the harbour's votes 35, so of 120 shared points 20 are unexplained and go to whichever event
  // was entered first.
  const auto entries = [](int starsEntry, int harbourEntry) {
    return R"({"star_night": {"entry_at": )" + std::to_string(starsEntry) +
           R"(, "event_route_cd": "star_night_1", "user_status": 1,)"
           R"( "minigame_history": [{"add_event_parameter": 65}]},)"
           R"( "harbour_vote": {"entry_at": )" +
           std::to_string(harbourEntry) +
           R"(, "event_route_cd": "harbour_vote_5", "user_status": 1, "vote_parameter": 35,)"
           R"( "votes": {"harbour_vote_5": 30, "harbour_vote_10": 5}, "history": [)"
           R"({"history_date": 1, "vote_chara_cd": "harbour_vote_5", "history_param": 30,)"
           R"( "history_from": 120, "history_to": 90},)"
           R"( {"history_date": 2, "vote_chara_cd": "harbour_vote_10", "history_param": 5,)"
           R"( "history_from": 90, "history_to": 85}]}})";
  };
  using Rows = std::vector<std::pair<int, int>>;  // Newest first: from, to.
  // The saved rows run 120 to 90 and 90 to 85. Entered second, the harbour holds 35, and every
  // figure drops by 85: 35 to 5, then 5 to 0. Entered first, it holds 55, and they drop by 65: 55
  // to 25, then 25 to 20. The amounts of the votes, 30 and 5, stay the same.
  const struct {
    const char* what;
    std::string entries;
    int inHarbour;
    Rows rows;
  } kCases[] = {
      // The harbour keeps its votes alone; the rest went to the star night, entered first.
      {"entered second", entries(100, 200), 35, {{5, 0}, {35, 5}}},
      {"entered first", entries(200, 100), 55, {{25, 20}, {55, 25}}},
  };
  const auto history = [&](const char* event) {
    Rows rows;
    for (const Json& row :
         CallUser("event/parameter/history", Naming(event))["history"].Elements()) {
      // A missing figure reads as -1, which no expected row contains.
      rows.emplace_back(row["history_from"].AsLong().GetOrElse(-1),
                        row["history_to"].AsLong().GetOrElse(-1));
    }
    return rows;
  };
  for (const auto& each : kCases) {
    server->Control("player after_tutorial");
    server->Control("player set scenario_events " + each.entries);
    server->Control("player set scenario_event_parameter 120");
    EXPECT_EQ(CallUser("event/user/status", Naming(kVote))["event_p"], each.inHarbour) << each.what;
    EXPECT_EQ(history(kVote), each.rows) << each.what;
    EXPECT_EQ(history(kStars), Rows()) << each.what;
    // A vote, which leaves the save as it was, follows on from the last row; an entry keeps them
    // apart in the save, and the history reads the same.
    Rows expected = each.rows;
    // Only the harbour entered first has points left, 20, so only there is one more vote cast. It
    // adds the row 20 to 19 at the front, and the older rows must stay as they were.
    if (const int left = expected.front().second; left > 0) {
      CallUser("event/parameter/vote",
               Naming(kVote, {{"vote_chara_cd", "harbour_vote_5"}, {"vote_parameter", 1}}));
      expected.insert(expected.begin(), {left, left - 1});
      EXPECT_EQ(history(kVote), expected) << each.what;
    }
    CallUser("event/user/entry", Naming(kStars));
    EXPECT_EQ(history(kVote), expected) << each.what;
  }
}

// A save whose shared parameter waits for her first event: a love item bought before she enters
// counts in its event beside it.
TEST_F(EventServerTest, WhatAnEventEarnsBeforeTheFirstEntryAddsToTheSharedParameterOfAnOldSave) {
  server->Control("player after_tutorial");
  server->Control("player set scenario_event_parameter 50");
  const JsonObject tea{{"shop_item_cd", "comet_tea_gems"}, {"buy_count", 1}, {"buy_type", 1}};
  // The reply gives the 60 earned in the star night alone. The 50 from the old save join them only
  // when she enters, which makes 110.
  EXPECT_EQ(CallUser("shop/buyitem", tea)["scenario_event_parameter"], 60);
  CallUser("event/user/entry", Naming(kStars));
  EXPECT_EQ(CallUser("event/user/status", Naming(kStars))["event_p"], 110);
  EXPECT_EQ(CallUser("event/user/status", Naming(kVote))["event_p"], 0);
  // Entering a second event afterwards takes nothing away from the first: the 50 stay where the
  // first entry put them.
  CallUser("event/user/entry", Naming(kVote));
  EXPECT_EQ(CallUser("event/user/status", Naming(kStars))["event_p"], 110);
}

/// What the shop answers for the star night's goods once it is over: the same whether it ran its
/// course or was ended early.
class EventGoodsTest : public ServerTest {
 protected:
  // Ends the event by the given control and then tries its goods in the shop and in her bag. Both
  // ways of ending go through the same cases, so a difference between them shows up as a failure
  // in one of the two tests.
  void ExpectTheGoodsRefusedAfter(const std::string& end) {
    server->Control("player event_entrant");
    // Gives her the item beforehand, so that its use below is refused because the event is over
    // and not because she has none.
    server->Control(R"(player set items {"meteor_ticket": {"count": 2, "opened_at": 0}})");
    const auto buy = [](const char* code, int payType) {
      return JsonObject{{"shop_item_cd", code}, {"buy_count", 1}, {"buy_type", payType}};
    };
    // One purchase has to succeed while the event is running. If the shop refused even this, the
    // refusals after the end would prove nothing, so the test stops here.
    ASSERT_EQ(GetRefusal("shop/buyitem", buy("letter_gems", 1)), "");
    server->Control(end);
    // A purchase after the end is refused with 1402, while using an item already held gives 3001,
    // the code of an event that is over. The goods of no event show that the shop itself still
    // sells.
    const struct {
      const char* what;
      const char* action;
      JsonObject params;
      const char* status;
    } kCases[] = {
        {"a love item", "shop/buyitem", buy("comet_tea_gems", 1), "1402"},
        {"an epilogue", "shop/buyitem", buy("star_night_1_epilogue_shop", 1), "1402"},
        {"a love item held", "item/use", {{"item_cd", "meteor_ticket"}, {"item_count", 1}}, "3001"},
        {"goods of no event", "shop/buyitem", buy("ticket_gold", 2), ""},
    };
    for (const auto& each : kCases) {
      EXPECT_EQ(GetRefusal(each.action, each.params), each.status) << each.what << ", " << end;
    }
    // The shop's master shows them over when the event is.
    int64_t eventEnd = 0;
    const Json master = CallMaster("event/mst");
    for (const Json& event : master["event_list"].Elements()) {
      if (event["event_cd"] == Json(kStars)) eventEnd = event["ended_at"].AsLong().GetOrElse(0);
    }
    // Counts the rows that belong to the event, since the loop alone would also pass if none were
    // found.
    int goods = 0;
    const Json rows = CallMaster("shop/item");
    for (const Json& row : rows.Elements()) {
      if (row["event_cd"] != Json(kStars)) continue;
      ++goods;
      // The end of an item may lie at most one unit past the end of the event. An item still
      // carrying the planned end after an early one would exceed this.
      EXPECT_LE(row["end"].AsLong().GetOrElse(0), eventEnd + 1) << row["shop_item_cd"].Serialize();
    }
    EXPECT_EQ(goods, 8);  // Four love items, the night's stamina tonic and three epilogues.
  }
};

TEST_F(EventGoodsTest, AtItsNaturalEndTheEventsGoodsAreRefused) {
  // Eleven days take the clock beyond the event's planned end, with no control that touches the
  // event itself.
  ExpectTheGoodsRefusedAfter("server clock advance 11d");
}

TEST_F(EventGoodsTest, AnEarlyEndRefusesTheEventsGoodsAsItsNaturalEndDoes) {
  // The clock stays where it is and the event's end is brought forward instead, so the goods have
  // to follow the event's actual end and not the planned one.
  ExpectTheGoodsRefusedAfter("server end event star_night");
}

}  // namespace
}  // namespace meridian
