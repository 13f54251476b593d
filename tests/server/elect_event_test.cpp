/*
 * Votes in an election of twelve keepers through the server's calls, with a player who begins each
 * test with forty ballots on a clock moved into the voting days. Votes go out through
 * collect/item/use, and the tests then compare its reply with what the status, bonus, ranking and
 * history calls tell of the same votes. The counts add up within a test, so the order of the votes
 * decides which one reaches a bonus.
 */
#include <algorithm>

#include "tests/support/server_test.h"

namespace meridian {
namespace {

constexpr char kElection[] = "keeper_election";

class ElectServerTest : public ServerTest {
 protected:
  // The tests' sums rest on these forty ballots: 41 is one too many, and a first vote of 3 leaves
  // 37.
  void SetUp() override {
    server->Control("player voter");              // Forty ballots.
    server->Control("server clock advance 10d");  // The vote follows the rose garden.
  }

  // Takes the parameters by value and adds the event's code, so that a call with none of its own
  // still names the election.
  static JsonObject Naming(JsonObject more = {}) {
    more.Set("event_cd", kElection);
    return more;
  }
  Json Status() { return CallUser("collect/user/status", Naming()); }
  JsonObject Vote(const std::string& keeper, int64_t tickets,
                  const std::string& category = "date") {
    return Naming(
        {{"vote_chara_cd", keeper}, {"item_count", tickets}, {"vote_category", category}});
  }
  // Gives -1 for a keeper who is not listed or whose count is no number, so that neither passes
  // for a keeper with 0 votes.
  static int64_t VotesFor(const Json& status, const std::string& keeper) {
    for (const Json& row : status["vote_chara_list"].Elements()) {
      if (row["vote_chara_cd"] == keeper) return row["vote_count"].AsLong().GetOrElse(-1);
    }
    return -1;
  }
  // Keeps the codes in the reply's order, so a comparison with Strings checks the order of the
  // bonuses too, and that there are no others.
  static std::vector<std::string> Codes(const Json& modal, const std::string& list,
                                        const char* key) {
    std::vector<std::string> codes;
    for (const Json& row : modal[list].Elements()) codes.push_back(row.Members().GetAsString(key));
    return codes;
  }
};

using Strings = std::vector<std::string>;

TEST_F(ElectServerTest, TheFirstVisitPicksAKeeperAndTheMypageKeepsTheChosenOne) {
  Json status = Status();
  EXPECT_EQ(status["tutorial_end_flg"], 0);
  EXPECT_EQ(status["mypage_select_chara_cd"], "");
  EXPECT_EQ(status["vote_chara_list"].Elements().size(), 12u);
  // -1 stands for no place yet, as she has not voted.
  EXPECT_EQ(status["ranking"], -1);

  // An empty keeper code leaves the choice to the server. The choice also ends the tutorial, whose
  // flag was 0 above.
  const Json picked = CallUser("collect/mypage/select", Naming({{"vote_chara_cd", ""}}));
  const std::string keeper = picked["vote_chara_cd"].AsString().GetOrElse("");
  ASSERT_FALSE(keeper.empty());
  EXPECT_FALSE(picked["message_text"].AsString().GetOrElse("").empty());
  status = Status();
  EXPECT_EQ(status["tutorial_end_flg"], 1);
  EXPECT_EQ(status["mypage_select_chara_cd"], keeper);

  // Naming a keeper replaces the one picked before. The refused 99 is none of the twelve.
  EXPECT_EQ(CallUser("collect/mypage/select", Naming({{"vote_chara_cd", "5"}}))["message_text"],
            "收到妳的票了！這份心意，我會掛在桅杆最高處！");
  EXPECT_EQ(Status()["mypage_select_chara_cd"], "5");
  EXPECT_EQ(GetRefusal("collect/mypage/select", Naming({{"vote_chara_cd", "99"}})), "0101");
}

TEST_F(ElectServerTest, AVoteSpendsTicketsForAKeeperAndEarnsItsRewardsOnce) {
  // Five votes reach the bonus of the total, which comes in collection_bonus_list; a keeper's own
  // bonus comes in bonus_list.
  Json used = CallUser("collect/item/use", Vote("5", 5));
  EXPECT_EQ(used["vote_count"], 5);
  EXPECT_EQ(Codes(used["collect_modal"], "collection_bonus_list", "collect_bonus_cd"),
            Strings{"keeper_election_collect_5"});
  // His tenth vote reaches his own bonus.
  used = CallUser("collect/item/use", Vote("5", 5, "voice"));
  EXPECT_EQ(Codes(used["collect_modal"], "bonus_list", "bonus_cd"),
            Strings{"keeper_election_chara_5"});
  EXPECT_TRUE(
      Codes(CallUser("collect/item/use", Vote("5", 1))["collect_modal"], "bonus_list", "bonus_cd")
          .empty());

  const Json status = Status();
  // 5 + 5 + 1 votes: those cast under "date" and "voice" count together for the keeper.
  EXPECT_EQ(VotesFor(status, "5"), 11);
  EXPECT_EQ(VotesFor(status, "6"), 0);
  EXPECT_EQ(status["total_collect_count"], 11);
  // Counts the tickets she was ever given, not those left, so it stays at 40 with 11 spent.
  EXPECT_EQ(status["total_get_collect_count"], 40);
  EXPECT_EQ(status["next_collect_count"], 9);  // The next at twenty.
  EXPECT_GT(status["ranking"].AsLong().GetOrElse(0), 0);
  EXPECT_EQ(status["rankin_flg"], 1);
}

TEST_F(ElectServerTest, EarlyBonusesAreEarnedByVotesWithinTheirDaysAndListedSo) {
  // Maps each early bonus to its status: 1 while it can still be earned, 2 once it is.
  const auto earlyStatus = [&] {
    std::map<std::string, int64_t> statuses;
    const Json rows = CallUser("collect/bonus/earlylist", Naming())["early_bonus_list"];
    for (const Json& row : rows.Elements()) {
      statuses[row["bonus_cd"].AsString().GetOrElse("")] = row["status"].AsLong().GetOrElse(0);
    }
    return statuses;
  };
  const auto earnedBy = [&](const std::string& keeper, int64_t tickets) {
    return Codes(CallUser("collect/item/use", Vote(keeper, tickets))["collect_modal"], "bonus_list",
                 "bonus_cd");
  };
  const std::map<std::string, int64_t> kAllOpen{{"keeper_election_early_gold", 1},
                                                {"keeper_election_early_silver", 1},
                                                {"keeper_election_early_special", 1}};
  // Compares the whole map, so a fourth early bonus would fail here as well.
  EXPECT_EQ(earlyStatus(), kAllOpen);
  EXPECT_EQ(earnedBy("5", 1), Strings{"keeper_election_early_silver"});
  // A vote for each of the other eleven: the last gives every keeper a vote.
  for (int keeper = 1; keeper <= 12; ++keeper) {
    if (keeper == 5) continue;
    const Strings earned = earnedBy(std::to_string(keeper), 1);
    // Nothing may be earned before keeper 12. The total passes 5 on the way, but that bonus comes
    // in collection_bonus_list, which earnedBy does not read.
    EXPECT_EQ(earned.empty(), keeper != 12) << keeper;
  }
  // Keeper 5 goes from 1 vote to 19, past the ten of his own bonus, and the total from 12 to 30,
  // still within the forty ballots.
  EXPECT_EQ(earnedBy("5", 18), (Strings{"keeper_election_chara_5", "keeper_election_early_gold"}));
  EXPECT_EQ(earlyStatus()["keeper_election_early_special"], 2);
  EXPECT_EQ(earlyStatus()["keeper_election_early_gold"], 2);
}

TEST_F(ElectServerTest, NoEarlyBonusAfterItsDays) {
  // Comes on top of the ten days of SetUp. The same single vote earns the silver bonus in the test
  // above.
  server->Control("server clock advance 1d1h");
  EXPECT_TRUE(
      Codes(CallUser("collect/item/use", Vote("5", 1))["collect_modal"], "bonus_list", "bonus_cd")
          .empty());
}

TEST_F(ElectServerTest, ARefusedVoteSpendsNothing) {
  // More tickets than she holds and a count of zero have codes of their own; an unknown keeper and
  // an unknown category share one.
  EXPECT_EQ(GetRefusal("collect/item/use", Vote("5", 41)), "3103");
  EXPECT_EQ(GetRefusal("collect/item/use", Vote("5", 0)), "3104");
  EXPECT_EQ(GetRefusal("collect/item/use", Vote("99", 1)), "0101");
  EXPECT_EQ(GetRefusal("collect/item/use", Vote("5", 1, "nope")), "0101");
  const Json status = Status();
  EXPECT_EQ(status["total_collect_count"], 0);
  EXPECT_EQ(status["total_get_collect_count"], 40);
  // A history may hold other lines than votes, such as tickets gained, so only a newest line of
  // type 2 would show that a refused vote was recorded. The test for an empty list comes first, as
  // there is no element 0 to read then.
  EXPECT_TRUE(CallUser("collect/item/history", Naming())["history"].Elements().empty() ||
              CallUser("collect/item/history", Naming())["history"].Elements()[0]["history_type"] !=
                  2);
}

TEST_F(ElectServerTest, APagesVoteNamesNoKeeperAndCountsInTheTotalAlone) {
  // With neither keeper nor category the six votes still pass the total's first bonus at five.
  const Json used = CallUser("collect/item/use", Naming({{"item_count", 6}}));
  EXPECT_EQ(used["total_collect_count"], 6);
  EXPECT_EQ(Codes(used["collect_modal"], "collection_bonus_list", "collect_bonus_cd"),
            Strings{"keeper_election_collect_5"});
  EXPECT_TRUE(Codes(used["collect_modal"], "bonus_list", "bonus_cd").empty());
  const Json status = Status();
  EXPECT_EQ(status["total_collect_count"], 6);
  EXPECT_EQ(status["total_get_collect_count"], 40);
  for (const Json& row : status["vote_chara_list"].Elements()) EXPECT_EQ(row["vote_count"], 0);
  EXPECT_EQ(CallUser("collect/item/history", Naming())["history"].Elements()[0]["history_text"],
            "投票");
  // Half a keeper's vote is still refused, and more than she holds.
  EXPECT_EQ(GetRefusal("collect/item/use", Naming({{"item_count", 1}, {"vote_chara_cd", "5"}})),
            "0101");
  // 40 - 6 leaves 34, so 35 is the smallest count that must be refused.
  EXPECT_EQ(GetRefusal("collect/item/use", Naming({{"item_count", 35}})), "3103");
}

TEST_F(ElectServerTest, APagesBallotsPlaceHerInTheTotalRankingAsHerStatusCountsThem) {
  // 30 votes without a keeper and 2 with one make the 32 that the ranking must show, not the 2
  // alone.
  CallUser("collect/item/use", Naming({{"item_count", 30}}));
  CallUser("collect/item/use", Vote("5", 2));
  const Json status = Status();
  ASSERT_EQ(status["total_collect_count"], 32);
  const Json myCode = CallUser("user/statusmin")["friend_search_code"];
  const auto rows = CallUser("collect/ranking/list", Naming())["ranking_list"].Elements();
  const auto mine = std::ranges::find_if(
      rows, [&](const Json& row) { return row["friend_search_code"] == myCode; });
  // Stops the test if she is not listed, since the lines below read through `mine`.
  ASSERT_NE(mine, rows.end());
  EXPECT_EQ((*mine)["total_collect_count"], 32);
  EXPECT_EQ((*mine)["rank"], status["ranking"]);
  // Only rows with more than 32 count as ahead, so others level with her do not push her down:
  // with four ahead she is fifth.
  const auto ahead = std::ranges::count_if(
      rows, [](const Json& row) { return row["total_collect_count"].AsLong().GetOrElse(0) > 32; });
  EXPECT_EQ(status["ranking"], static_cast<int64_t>(ahead) + 1);
}

TEST_F(ElectServerTest, TheHistoryKeepsAVotesTicketsPositiveAndTheHeldCountsFalling) {
  CallUser("collect/item/use", Vote("10", 3, "guard"));
  const auto lines = CallUser("collect/item/history", Naming())["history"].Elements();
  ASSERT_FALSE(lines.empty());
  // The newest line comes first, and type 2 is a vote. Its count is the positive 3, while from and
  // to fall from 40 to 37.
  EXPECT_EQ(lines[0]["history_type"], 2);
  EXPECT_EQ(lines[0]["history_count"], 3);
  EXPECT_EQ(lines[0]["history_from"], 40);
  EXPECT_EQ(lines[0]["history_to"], 37);
  // The category adds its own words after the dot; a vote without one reads "投票" alone.
  EXPECT_EQ(lines[0]["history_text"], "投票・最想被他守護");
}

TEST_F(ElectServerTest, EveryKeepersRankingAndTheTotalRunPastAPageAndPlaceTheVoter) {
  const auto rows = [&](const std::string& action, JsonObject params) {
    return CallUser(action, Naming(std::move(params)))["ranking_list"].Elements();
  };
  EXPECT_GT(rows("collect/ranking/list", {}).size(), 100u);
  const auto keeper = rows("collect/ranking/votelist", {{"vote_chara_cd", "7"}});
  // Must stop the test on a short list, as the next lines read its first two rows.
  ASSERT_GT(keeper.size(), 100u);
  EXPECT_GE(keeper[0]["vote_count"].AsLong().GetOrElse(0),
            keeper[1]["vote_count"].AsLong().GetOrElse(0));
  EXPECT_EQ(keeper[0]["rank"], 1);

  Json ranks = CallUser("collect/ranking/votestatus", Naming());
  EXPECT_EQ(ranks["rank_list"].Elements().size(), 12u);
  // Element 6 is keeper 7, as the list begins with keeper 1. He has no vote of hers yet, hence -1.
  EXPECT_EQ(ranks["rank_list"].Elements()[6]["rank"], -1);
  CallUser("collect/item/use", Vote("7", 40));
  ranks = CallUser("collect/ranking/votestatus", Naming());
  const int64_t rank = ranks["rank_list"].Elements()[6]["rank"].AsLong().GetOrElse(0);
  EXPECT_GT(rank, 0);
  // Ranks begin at 1 and elements at 0, so her row with all forty votes lies at rank - 1.
  EXPECT_EQ(rows("collect/ranking/votelist", {{"vote_chara_cd", "7"}})[rank - 1]["vote_count"], 40);
}

TEST_F(ElectServerTest, TicketsAreEarnedAcrossTheGameBesideTheRoses) {
  // Asking for the gains also uses them up: the login is told here and is missing from the second
  // list below, which holds the story alone.
  const JsonArray gains = CallUser("collect/item/info")["acquisition_list"].Elements();
  ASSERT_EQ(gains.size(), 1u);  // The day's login.
  EXPECT_EQ(gains[0]["acquisition_text"], "每日登入：選票 × 10");
  // The forty at the start and the login's ten; the story's two then make 52.
  EXPECT_EQ(Status()["total_get_collect_count"], 50);

  const JsonObject ticket{{"chara_cd", "12"}, {"ticket_cd", "12_1_1"}, {"pay_type", "ticket"}};
  CallUser("story/validmain", ticket);
  CallUser("story/completeticket", ticket);
  const JsonArray read = CallUser("collect/item/info")["acquisition_list"].Elements();
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0]["acquisition_text"], "閱讀故事：選票 × 2");
  EXPECT_EQ(Status()["total_get_collect_count"], 52);
}

}  // namespace
}  // namespace meridian
