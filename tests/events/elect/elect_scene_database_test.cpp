/*
 * Checks how the elect event's scene database joins the vote's master data, the character rows and
 * the user's status into one record per keeper, and how the selection screen picks among them.
 * Database builds a fresh one for each use, so ranks or choices do not leak between cases. Two
 * codes are in play: "a" to "c" name keepers of the vote, "1" to "3" name characters. The records
 * and the shown choice go by the first, the selection screen by the second.
 */
#include <gtest/gtest.h>

#include "events/elect/frame/scene_database.h"
#include "events/elect/select/character_select_content.h"
#include "tests/support/engine_test.h"
#include "tests/support/parse_json.h"

namespace meridian::elect_event {
namespace {

// Keeper "b" has his first ranking range starting at 1; "c" has none that does.
std::shared_ptr<const ElectEvent> Vote() {
  return std::make_shared<const ElectEvent>(ParseObject(R"({"event_cd": "v",
    "vote_chara_list": [{"vote_chara_cd": "a", "chara_cd": "1"},
                        {"vote_chara_cd": "b", "chara_cd": "2"},
                        {"vote_chara_cd": "c", "chara_cd": "3"}],
    "bonus_list": {"ranking_bonus": [
      {"vote_chara_cd": "b", "from": 4, "to": 10}, {"vote_chara_cd": "b", "from": 1, "to": 3},
      {"vote_chara_cd": "c", "from": 2, "to": 9}, {"vote_chara_cd": "", "from": 1, "to": 50}]}})"));
}

const JsonObject kCharas = ParseObject(R"({"1": {"chara_cd": "1", "chara_name": "Ash"},
                                           "2": {"chara_cd": "2", "chara_name": "Birch"}})");

// "b" is listed twice, and "x" is no keeper of the vote.
JsonObject Status(const char* shown) {
  JsonObject status = ParseObject(R"({"ranking_tally_flg": 1, "vote_chara_list": [
    {"vote_chara_cd": "b", "vote_count": 7}, {"vote_chara_cd": "a", "vote_count": 2},
    {"vote_chara_cd": "b", "vote_count": 99}, {"vote_chara_cd": "c", "vote_count": 0},
    {"vote_chara_cd": "x", "vote_count": 1}]})");
  // Takes a keeper's vote code, not his character code; an empty text means that none is chosen
  // and chance decides.
  status.Set("mypage_select_chara_cd", shown);
  return status;
}

std::shared_ptr<VariableElectSceneDatabase> Database(const char* shown,
                                                     Option<JsonObject> charas = kCharas) {
  return VariableElectSceneDatabase::CreateVariableElectSceneDatabase(Vote(), charas,
                                                                      Status(shown));
}

// The random record's name is a text of the game's.
class ElectSceneDatabase : public EngineTest {};

TEST_F(ElectSceneDatabase, OneRecordPerKeeperOfTheStatusTheFirstOfTwoCounting) {
  const auto database = Database("a");
  const ElectEventRouteTable& table = database->GetElectEventRouteTable();
  // Five rows give four records, in the order of the status: b, a, c, x. The second "b" with 99
  // votes is dropped, so record 0 keeps 7.
  ASSERT_EQ(table.HowManyRecords(), 4);
  EXPECT_EQ(table.GetRecord(0).GetVoteCharacterCode(), "b");
  EXPECT_EQ(table.GetRecord(0).HowManyVotes(), 7);
  EXPECT_EQ(table.GetRecord(0).RouteName(), "Birch");
  EXPECT_EQ(table.GetRecord(1).RouteName(), "Ash");
  EXPECT_EQ(table.GetRecord(2).RouteName(), "");  // No character row.
  EXPECT_EQ(table.GetRecord(3).RouteName(), "");  // No keeper of the vote.
  EXPECT_TRUE(table.GetRecord(1).SelectFlg());
  EXPECT_FALSE(table.GetRecord(0).SelectFlg());
  ASSERT_TRUE(table.GetSelectingRecord());
  EXPECT_EQ(table.GetSelectingRecord()->GetVoteCharacterCode(), "a");
  EXPECT_FALSE(table.GetChangePartnerModalContentRandomCellRecord().SelectFlg());
  EXPECT_FALSE(table.GetRecord("zz"));

  // With no character rows at all the records are still made, only without names.
  EXPECT_EQ(Database("a", {})->GetElectEventRouteTable().GetRecord(0).RouteName(), "");
}

TEST_F(ElectSceneDatabase, TheRandomRecordStandsForNoChoice) {
  const auto database = Database("");
  const ElectEventRouteTable& table = database->GetElectEventRouteTable();
  EXPECT_FALSE(table.GetSelectingRecord());
  // The empty code finds the random record, while GetSelectingRecord above finds none: chance is
  // selected but does not count as a chosen keeper.
  const auto random = table.GetRecord("");
  ASSERT_TRUE(random);
  EXPECT_TRUE(random->IsRandom());
  EXPECT_TRUE(random->SelectFlg());
  EXPECT_EQ(random->GetVoteCharacterCode(), "");
  EXPECT_EQ(random->HowManyVotes(), 0);
  EXPECT_EQ(random->GetRank(), -1);
  EXPECT_EQ(random->GetDisplayRankString(), "");
  EXPECT_EQ(random->RouteName(), "交給命運");
  // Translates a character's code into his keeper's code, "2" into "b". An unknown code gives an
  // empty one, which callers must tell apart from a real keeper.
  EXPECT_EQ(database->CharaCodeToVoteCharaCode("2"), "b");
  EXPECT_EQ(database->CharaCodeToVoteCharaCode("9"), "");
  EXPECT_EQ(database->CharaCodeToVoteCharaCode(""), "");
}

TEST_F(ElectSceneDatabase, RanksApplyByKeeperAndOnlyOnceTallied) {
  auto database = Database("a");
  // "b" twice: his first row counts. "a" is missing and keeps his record.
  database->ApplyRouteTableLatestCharacterRanking(ParseObject(R"({"rank_list": [
    {"vote_chara_cd": "b", "rank": 3}, {"vote_chara_cd": "b", "rank": 1},
    {"vote_chara_cd": "c", "rank": -1}, {"vote_chara_cd": "zz", "rank": 2}]})"));
  // Read after the ranks are applied. They touch the rank alone: "b" keeps his 7 votes and "a"
  // stays selected. The row for "zz" matches no record and is passed over.
  const ElectEventRouteTable& table = database->GetElectEventRouteTable();
  EXPECT_EQ(table.GetRecord("b")->GetRank(), 3);
  EXPECT_EQ(table.GetRecord("b")->HowManyVotes(), 7);
  EXPECT_TRUE(table.GetRecord("a")->SelectFlg());
  EXPECT_EQ(table.GetRecord("a")->GetRank(), -1);
  EXPECT_EQ(table.GetRecord("c")->GetRank(), -1);

  struct Case {
    int rank;
    const char* keeper;
    bool topRank;
  };
  // The top range is the one that starts at 1, for "b" ranks 1 to 3 with both ends included. Rank
  // 4 lies in his other range and does not count. Rank 2 lies within the range of "c", but that
  // begins at 2, so it is no top range.
  for (const Case& c : {Case{3, "b", true}, Case{1, "b", true}, Case{4, "b", false},
                        Case{-1, "b", false}, Case{2, "c", false}}) {
    auto ranked = Database("a");
    JsonObject row{{"vote_chara_cd", c.keeper}, {"rank", c.rank}};
    ranked->ApplyRouteTableLatestCharacterRanking(JsonObject{{"rank_list", JsonArray{row}}});
    EXPECT_EQ(ranked->IsRouteTopRankRankIn(c.keeper), c.topRank) << c.keeper << " " << c.rank;
  }
  EXPECT_FALSE(database->IsRouteTopRankRankIn(""));

  // Before the tally a rank is no rank.
  database->ApplyLatestUserStatus(ParseObject(R"({"ranking_tally_flg": 0})"));
  // Both calls together must clear the rank of 3 set earlier and refuse the new 2. The status
  // applied just before carries no keeper list, and the 7 votes survive it.
  database->ApplyRouteTableLatestCharacterRanking(
      ParseObject(R"({"rank_list": [{"vote_chara_cd": "b", "rank": 2}]})"));
  EXPECT_EQ(database->GetElectEventRouteTable().GetRecord("b")->GetRank(), -1);
  EXPECT_EQ(database->GetElectEventRouteTable().GetRecord("b")->HowManyVotes(), 7);
}

TEST_F(ElectSceneDatabase, OneCellIsPickedAKeeperOrChance) {
  // Opened on the keeper shown: his cell alone is on, and chance is off.
  CharacterSelection shown(Database("b"), true);
  // The grid holds a cell for each of the four records, in their order, so index 0 is "b". The
  // random cell is kept apart from it.
  ASSERT_EQ(shown.Grid().size(), 4u);
  EXPECT_TRUE(shown.Grid()[0].IsRouteSelecting());
  EXPECT_FALSE(shown.Random()->IsRouteSelecting());
  EXPECT_EQ(shown.GetSelectingCharaCode(), "2");
  EXPECT_EQ(shown.GetSelectingCharaName(), "Birch");
  EXPECT_EQ(shown.Grid()[0].HowManyVotes(), 7);

  EXPECT_TRUE(shown.TapRandom());
  EXPECT_FALSE(shown.Grid()[0].IsRouteSelecting());
  EXPECT_EQ(shown.GetSelectingCharaCode(), "");
  EXPECT_EQ(shown.GetSelectingCharaName(), "交給命運");

  // Cells are tapped by character code, so "1" picks keeper "a". Picking one turns off whatever
  // was on before, here the random cell.
  EXPECT_TRUE(shown.TapCell("1"));
  EXPECT_FALSE(shown.Random()->IsRouteSelecting());
  EXPECT_EQ(shown.GetSelectingCharaCode(), "1");
  EXPECT_EQ(shown.GetSelectingCharaName(), "Ash");
  // A cell without a character changes nothing.
  EXPECT_FALSE(shown.TapCell(""));
  EXPECT_EQ(shown.GetSelectingCharaCode(), "1");

  // With none shown, chance is the choice; a screen without its cell has no choice at all.
  const CharacterSelection none(Database(""), true);
  EXPECT_TRUE(none.Random()->IsRouteSelecting());
  EXPECT_EQ(none.GetSelectingCharaName(), "交給命運");
  // The flag says whether the screen offers the random cell. Without it a tap on chance is
  // refused, and the empty choice of the status leaves no name to show.
  CharacterSelection noRandom(Database(""), false);
  EXPECT_FALSE(noRandom.Random());
  EXPECT_FALSE(noRandom.TapRandom());
  EXPECT_EQ(noRandom.GetSelectingCharaName(), "");
}

}  // namespace
}  // namespace meridian::elect_event
