/*
 * Checks the rules behind a ranking screen with one ranking per keeper: how a place is written,
 * how points and places are read from the player's status, when a place is marked, and which items
 * a panel shows. The readings meet at one value: a keeper without a row has the place -1, which is
 * then written as unranked and is never marked. The tests use tables or small JSON objects, so a
 * new rule can be added as a row.
 */
#include <gtest/gtest.h>

#include "events/scenario/event_mst.h"
#include "events/scenario/ranking/scenario_event_chara_ranking_controller.h"
#include "tests/support/core_test.h"
#include "tests/support/parse_json.h"

namespace meridian::scenario_event {
namespace {

using PanelType = events::RankingParam::PanelType;
using elect_event::IsSceneItemVisible;
using CharaRankingTest = CoreTest;

TEST_F(CharaRankingTest, ShowsAPlaceOnlyOnceTallied) {
  // The tally flag is judged first: a place of 12 stays hidden while counting is still going on.
  // Once tallied, zero and below read as unranked, and larger places get a comma between
  // thousands, as in 1,234.
  const struct {
    int rank;
    bool tallied;
    std::string shown;
  } cases[] = {{1234, true, "第1,234名"}, {1, true, "第1名"},    {0, true, "圈外"},
               {-1, true, "圈外"},        {12, false, "統計中"}, {-1, false, "統計中"}};
  for (const auto& [rank, tallied, shown] : cases) {
    SCOPED_TRACE(shown);
    EXPECT_EQ(VoteRankingReading::GetRankingText(rank, tallied), shown);
  }
}

TEST(CharaRanking, ReadsTheFirstRowOfAKeeperAndDefaultsTheMissing) {
  const UserStatus status(ParseObject(R"({"vote_chara_list": [
    {"vote_chara_cd": "v5", "vote_parameter": 12}, {"vote_chara_cd": "v5", "vote_parameter": 99},
    {"vote_chara_cd": "v10", "vote_parameter": 3}]})"));
  // Two rows carry v5; the first one, 12, wins over 99.
  EXPECT_EQ(VoteRankingReading::GetVoteParameter(status, "v5"), 12);
  EXPECT_EQ(VoteRankingReading::GetVoteParameter(status, "v10"), 3);
  // No row means no points, so the default is 0, unlike the default place of -1 below.
  EXPECT_EQ(VoteRankingReading::GetVoteParameter(status, "v4"), 0);
  const RankingVoteStatus ranks(ParseObject(R"({"rank_list": [
    {"vote_chara_cd": "v5", "rank": 7}, {"vote_chara_cd": "v5", "rank": 1}]})"));
  EXPECT_EQ(VoteRankingReading::GetRank(ranks, "v5"), 7);
  EXPECT_EQ(VoteRankingReading::GetRank(ranks, "v10"), -1);
  // A status without any rank_list gives the same -1 as a list that lacks the keeper.
  EXPECT_EQ(VoteRankingReading::GetRank(RankingVoteStatus(ParseObject("{}")), "v5"), -1);
}

TEST(CharaRanking, MarksAPlaceWithinTheKeepersFirstReward) {
  // v5's first reward from the first place runs to 100; v10 has only one from 101, v4 none, and
  // an event parameter reward names no keeper.
  const ScenarioEvent mst(ParseObject(R"({"vote_flg": 1, "bonus_list": [
    {"bonus_type": "lrb", "vote_chara_cd": "v4", "from": 1, "to": 1000},
    {"bonus_type": "vrb", "vote_chara_cd": "v10", "from": 101, "to": 1000},
    {"bonus_type": "vrb", "vote_chara_cd": "v5", "from": 1, "to": 100},
    {"bonus_type": "vrb", "vote_chara_cd": "v5", "from": 1, "to": 500}]})"));
  // The place 101 is inside v5's second reward, up to 500, but just the first one counts. For v10
  // the place 150 lies within 101 to 1000 and is still not marked, because that reward does not
  // start from the first place.
  const struct {
    std::string keeper;
    int rank;
    bool marked;
  } cases[] = {{"v5", 1, true},    {"v5", 100, true},   {"v5", 101, false}, {"v5", -1, false},
               {"v10", 50, false}, {"v10", 150, false}, {"v4", 1, false}};
  for (const auto& [keeper, rank, marked] : cases) {
    SCOPED_TRACE(keeper + " " + std::to_string(rank));
    EXPECT_EQ(VoteRankingReading::IsRanking(mst, keeper, rank), marked);
  }
}

TEST(CharaRanking, ShowsEachItemOnItsPanels) {
  // The four flags stand for the calls below: the ranking without a keeper, the ranking of v5, the
  // route selection, and the ranking without a keeper when the last argument is false.
  const struct {
    std::string condition;
    bool total, route, select, outside;
  } cases[] = {
      {"Always", true, true, true, true},
      {"Depth0", true, false, true, true},
      {"Ranking", true, true, false, true},
      {"TotalRanking", true, false, false, true},
      {"RouteRanking", false, true, false, false},
      {"RouteSelect", false, false, true, false},
      {"FromEventInside", true, true, true, false},
      {"Error", false, false, false, false},
      {"", false, false, false, false},
  };
  for (const auto& [condition, total, route, select, outside] : cases) {
    SCOPED_TRACE(condition);
    // An empty keeper code means the total ranking; a code turns the same panel into that keeper's
    // ranking. An unknown or empty condition hides the item everywhere.
    EXPECT_EQ(IsSceneItemVisible(condition, PanelType::Ranking, "", true), total);
    EXPECT_EQ(IsSceneItemVisible(condition, PanelType::Ranking, "v5", true), route);
    EXPECT_EQ(IsSceneItemVisible(condition, PanelType::RouteSelect, "", true), select);
    // Opened from a banner, on the total ranking.
    EXPECT_EQ(IsSceneItemVisible(condition, PanelType::Ranking, "", false), outside);
    // The error panel keeps just these two conditions; even an item with the condition "Error"
    // stays hidden there.
    const bool onError = condition == "Always" || condition == "FromEventInside";
    EXPECT_EQ(IsSceneItemVisible(condition, PanelType::Error, "", true), onError);
  }
}

}  // namespace
}  // namespace meridian::scenario_event
