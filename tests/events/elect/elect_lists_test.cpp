/*
 * Checks the rows that the elect event's lists show for given master data and a player's status.
 * In the list tests Votes builds a status, ReadBonusProgress turns it into progress, and a Make
 * function joins that with the master data and kElectBonusList into sorted rows. One list holds
 * the bonuses first and the ranking rows after them, so two tests split it at index 4. The history
 * test stands apart and builds single rows.
 */
#include "events/elect/elect_mst.h"
#include "events/elect/lists/elect_event_lists.h"
#include "tests/support/core_test.h"
#include "tests/support/parse_json.h"

namespace meridian::elect_event {
namespace {

using ElectListsTest = CoreTest;

// Keeper 3's bonus asks 10 votes, the one for all keepers 2; a touch route's bonus cannot be
// earned in a vote. The ranking bonuses come out of their order.
const ElectEvent kVote(ParseObject(R"({"event_cd": "v", "use_unit_count": 7,
  "collect_item_overflow_count": 50, "collect_item_coefficient": 20,
  "bonus_list": {
    "bonus": [
      {"a": {"bonus_cd": "all", "bonus_group_type": "vote_all_chara", "order_no": 3,
             "collect_item_count": 2}},
      {"k": {"bonus_cd": "k3", "bonus_group_type": "vote_chara", "order_no": 2,
             "vote_chara_cd": "3", "collect_item_count": 10}},
      {"t": {"bonus_cd": "t", "bonus_group_type": "touch_chara_clear", "order_no": 4,
             "touch_route_cd": "3"}},
      {"e": {"bonus_cd": "early", "bonus_group_type": "early_special", "order_no": 1}}],
    "ranking_bonus": [
      {"title": "all-1", "vote_chara_cd": "", "from": 1, "to": 10},
      {"title": "k3-11", "vote_chara_cd": "3", "from": 11, "to": 100},
      {"title": "k1-1", "vote_chara_cd": "1", "from": 1, "to": 10},
      {"title": "k3-1", "vote_chara_cd": "3", "from": 1, "to": 10}],
    "collection_bonus": [
      {"collect_item_count": 30, "present_list": [{"type": "item", "present_cd": "gold"}],
       "letter_list": [{"letter_cd": "l"}]},
      {"over_flow_flg": 1, "present_list": [{"type": "item", "present_cd": "drink"}]},
      {"collect_item_count": 5, "present_list": [{"type": "card", "present_cd": "c"},
                                                 {"type": "item", "present_cd": "gem"}]}]}})"));

// The keepers' text is spliced in unparsed, so it must be a whole JSON array. The total is a field
// of its own and need not agree with the keepers' counts.
UserStatus Votes(const char* keepers, int total) {
  return UserStatus(ParseObject(std::string(R"({"total_collect_count": )") + std::to_string(total) +
                                R"(, "vote_chara_list": )" + keepers + "}"));
}

std::vector<bool> EarnedOf(const std::vector<collect_event::PickUpBonusRow>& rows) {
  std::vector<bool> earned;
  for (const auto& row : rows) earned.push_back(row.isEarned);
  return earned;
}

TEST_F(ElectListsTest, AKeepersBonusIsEarnedAtItsVotesAndATouchRoutesNever) {
  const auto rowsFor = [](const UserStatus& status, const events::BonusEarlylist& early = {}) {
    auto rows = collect_event::MakePickUpRows(kVote, ReadBonusProgress(status), early,
                                              collect_event::kElectBonusList);
    rows.resize(4);  // The event's own, by their order: early, k3, all, t.
    return EarnedOf(rows);
  };
  struct Case {
    const char* keepers;
    std::vector<bool> earned;
  };
  // Counts of 10 and 2 both reach the 2 that "all" asks of the keepers listed, and keeper 3
  // reaches his own 10. One vote less each, 9 and 1, loses both, so a count equal to the threshold
  // is enough. The touch bonus names route "3", the same code as that keeper, and must still stay
  // unearned.
  for (const Case& c : {
           Case{R"([{"vote_chara_cd": "3", "vote_count": 10}, {"vote_chara_cd": "4",
                    "vote_count": 2}])",
                {false, true, true, false}},
           Case{R"([{"vote_chara_cd": "3", "vote_count": 9}, {"vote_chara_cd": "4",
                    "vote_count": 1}])",
                {false, false, false, false}},
           // No keeper without his votes: the bonus for all is earned.
           Case{"[]", {false, false, true, false}},
       }) {
    EXPECT_EQ(rowsFor(Votes(c.keepers, 0)), c.earned) << c.keepers;
  }
  // An early entry decides its bonus, earned or not.
  const events::BonusEarlylist early(
      ParseObject(R"({"early_bonus_list": [{"bonus_cd": "early", "status": 2}]})"));
  EXPECT_EQ(rowsFor(Votes("[]", 0), early)[0], true);
}

TEST_F(ElectListsTest, RankingBonusesGoByKeeperThenRankWithTheTotalAfterTheKeepers) {
  const auto rows = collect_event::MakePickUpRows(kVote, ReadBonusProgress(Votes("[]", 0)), {},
                                                  collect_event::kElectBonusList);
  std::vector<std::string> titles;
  // The four bonuses fill rows 0 to 3. The master data give the ranking rows as all-1, k3-11,
  // k1-1, k3-1; sorting puts keeper 1 before 3, rank 1 before 11, and the empty keeper code last.
  for (size_t i = 4; i < rows.size(); ++i) titles.push_back(rows[i].title);
  EXPECT_EQ(titles, (std::vector<std::string>{"排名獎勵・k1-1", "排名獎勵・k3-1", "排名獎勵・k3-11",
                                              "排名獎勵・all-1"}));
}

TEST_F(ElectListsTest, CollectionRewardsCountVotesInTheUnitForThemWhateverATouchUses) {
  ElectEvent mst = kVote;
  mst.use_unit = "票";
  // The use count of 7 must leave no trace in the conditions, while the unit passed beside it
  // appears in them. A total of 30 just reaches the second threshold.
  const auto rows = collect_event::MakeCollectionRows(mst, ReadBonusProgress(Votes("[]", 30)),
                                                      collect_event::kElectBonusList,
                                                      {.useUnitCount = 7, .useUnit = mst.use_unit});
  struct Expected {
    const char* present;
    const char* condition;
    bool earned;
  };
  // By threshold, each threshold's rewards by kind, the overflow last.
  const Expected kExpected[] = {
      {"gem", "累計投出 5 票", true},
      {"c", "累計投出 5 票", true},
      {"gold", "累計投出 30 票", true},
      {"", "累計投出 30 票", true},  // The letter.
      {"drink", "累計 70 票起，每投 20 票", false},
  };
  ASSERT_EQ(rows.size(), std::size(kExpected));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].item.present_cd, kExpected[i].present) << i;
    EXPECT_EQ(rows[i].condition, kExpected[i].condition) << i;
    EXPECT_EQ(rows[i].isEarned, kExpected[i].earned) << i;
    // The overflow row has no threshold of its own. Its 70 is the overflow count of 50 plus one
    // step of 20, so a total of 30 does not earn it.
    EXPECT_EQ(rows[i].isOverflow, i == 4) << i;
  }
}

TEST(ElectHistory, AVotesCountIsSignedByTheTicketsFallAndACollectCountAsSent) {
  struct Case {
    int from, to, count;
    collect_event::HistorySign sign;
    int change;
  };
  // FromChange takes the size from the count and the sign from the direction: 10 to 7 with a count
  // of 3 gives -3, and 7 to 10 gives 3. AsSent hands the count on, so -2 stays -2 and the fall
  // from 101 to 99 does not turn it again.
  for (const Case& c : {Case{10, 7, 3, collect_event::HistorySign::FromChange, -3},
                        Case{7, 10, 3, collect_event::HistorySign::FromChange, 3},
                        Case{7, 7, 0, collect_event::HistorySign::FromChange, 0},
                        Case{101, 99, -2, collect_event::HistorySign::AsSent, -2}}) {
    events::ItemHistory::HistoryInfo info(
        JsonObject{{"history_from", c.from}, {"history_to", c.to}, {"history_count", c.count}});
    EXPECT_EQ(collect_event::MakeHistoryRow(info, "選票", c.sign).change, c.change)
        << c.from << " → " << c.to;
  }
}

}  // namespace
}  // namespace meridian::elect_event
