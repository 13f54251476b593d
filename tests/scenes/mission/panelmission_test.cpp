/*
 * Checks panel boards first as plain data and then against the test server. The data tests build
 * boards, player statuses and presents from JSON and pin the edges of periods, flags and captions.
 * The server test plays one board through: it receives a finished panel, meets the remaining
 * conditions by setting player values, and follows the present list and the badge until the board
 * is complete.
 */
#include "scenes/mission/panel/panelmission.h"

#include "net/response.h"
#include "tests/support/server_test.h"
#include "ui/localize.h"

namespace meridian {
namespace {

using PanelmissionTest = EngineTest;

// The flags are passed as Json, not int, so that a test can send a value of the wrong type, such
// as the text "1".
JsonObject Entry(const char* code, Json clear, Json receive) {
  return {{"panelmission_panel_cd", code}, {"clear_flg", clear}, {"receive_flg", receive}};
}

Panelmission Board(std::vector<const char*> codes) {
  JsonArray panels;
  for (const char* code : codes) panels.push_back(JsonObject{{"panelmission_panel_cd", code}});
  return Panelmission::Create({{"panelmission_cd", "b"}, {"panels", panels}});
}

TEST(Panelmission, AJumpButtonNeedsACaptionAndThePanelsPeriodWithoutItsEnd) {
  struct Case {
    const char* caption;
    int start;
    int end;
    bool expected;
  };
  // All cases are asked at time 100. A start of 100 already counts while an end of 100 is already
  // over, and 0 leaves that side open.
  for (const Case& c :
       {Case{"go", 0, 0, true}, Case{"go", 50, 200, true}, Case{"go", 50, 100, false},
        Case{"go", 101, 0, false}, Case{"go", 100, 0, true}, Case{"", 0, 0, false}}) {
    const auto panel = panelmission::Panel::Create(
        {{"start", c.start}, {"end", c.end}, {"scene", JsonObject{{"button_name", c.caption}}}});
    EXPECT_EQ(panel.ButtonEnable(100), c.expected) << c.caption << " " << c.start << "-" << c.end;
  }
}

TEST(Panelmission, OnlyTheIntegerOneSetsAFlagAndOnlyAFullMapIsComplete) {
  const Panelmission board = Board({"a", "b"});
  // Panel b carries 2 and the text "1", and neither sets its flag. "stray" is not on the board, so
  // its entry is dropped and two statuses remain.
  const PanelmissionStatus status(
      board, {{"panels", JsonArray{Entry("a", 1, 1), Entry("b", 2, "1"), Entry("stray", 1, 1)}}});
  EXPECT_TRUE(status.Get("a").Cleard);
  EXPECT_FALSE(status.Get("b").Cleard);
  EXPECT_FALSE(status.Get("b").ReceivedPresent);
  EXPECT_EQ(status.Statuses.size(), 2u);

  // A panel without an entry keeps the board incomplete, so an empty reply does not pass as
  // "nothing left to do".
  EXPECT_FALSE(PanelmissionStatus(board, {}).IsComplete());
  EXPECT_FALSE(PanelmissionStatus(board, {{"panels", JsonArray{Entry("a", 1, 1)}}}).IsComplete());
  EXPECT_TRUE(PanelmissionStatus(board, {{"panels", JsonArray{Entry("a", 1, 1), Entry("b", 1, 1)}}})
                  .IsComplete());
}

TEST(Panelmission, TheCampaignIsTheFirstRunningOneWithBothEndsIncluded) {
  const auto board = [](const char* code, const char* type, int start, int end) {
    return JsonObject{{"panelmission_cd", code}, {"type", type}, {"start", start}, {"end", end}};
  };
  // At 100 "late" has not started and "open" is passed over, so an end of 0 does not mean endless
  // here as it does for a panel. "ends" still runs at its last second and precedes "next". At 101
  // "late" is the first running one in list order.
  const auto boards = Panelmission::Make({board("n", "nml", 0, 0), board("late", "evt", 101, 500),
                                          board("open", "evt", 0, 0), board("ends", "evt", 50, 100),
                                          board("next", "evt", 0, 200)});
  EXPECT_EQ(Panelmission::FindFirst(boards, Panelmission::TYPE_OF_NEWCOMMER)->Code, "n");
  EXPECT_EQ(Panelmission::FindCampaign(boards, 100)->Code, "ends");
  EXPECT_EQ(Panelmission::FindCampaign(boards, 101)->Code, "late");
  EXPECT_EQ(Panelmission::FindCampaign(boards, 501), nullptr);
}

TEST_F(PanelmissionTest, ACaptionShowsTheStarsOnItsFirstLineAndACountAboveOne) {
  const auto action = [](const char* name, Json data) {
    return JsonObject{{"action", name}, {"data", std::move(data)}};
  };
  const Response master(JsonObject{
      {"header", JsonObject{{"status", "200"}}},
      {"response",
       JsonArray{
           action("item/mst", JsonArray{JsonObject{{"item_cd", "tea"}, {"item_name", "花茶"}}}),
           action("card/mst",
                  JsonArray{JsonObject{
                      {"item_cd", "card_9"}, {"card_cd", "9"}, {"name", "月光"}, {"rarity", 4}}}),
           action("present/mst", JsonObject{{"tea_3", JsonObject{{"item_count", 3}}},
                                            {"tea_1", JsonObject{{"item_count", 1}}},
                                            {"card", JsonObject{{"item_count", 1}}}})}}});
  PanelmissionDatabase database;
  database.Initialize(master);
  // The same target goes into all three id fields, so the type alone decides which master is
  // searched for the name.
  const auto present = [](const char* type, const char* code, const char* target) {
    return PresentInfo::Create({{"type", type},
                                {"present_cd", code},
                                {"item_cd", target},
                                {"card_cd", target},
                                {"avatar_item_cd", target}});
  };
  // The first line is kept for the stars even when there are none, hence the leading line break.
  // The count comes from the present's code, not from the item, and a count of 1 is not written.
  EXPECT_EQ(database.GetDisplayPresentName(present("item", "tea_1", "tea")), "\n花茶");
  EXPECT_EQ(database.GetDisplayPresentName(present("item", "tea_3", "tea")),
            "\n花茶 " + Localize("PLUS_STRING") + " 3");
  EXPECT_EQ(database.GetDisplayPresentName(present("card", "card", "9")), "★4\n月光");
  // A letter has neither a name nor stars, even where the id matches an item or a card; only the
  // count is left.
  EXPECT_EQ(database.GetDisplayPresentName(present("letter", "tea_3", "tea")),
            "\n " + Localize("PLUS_STRING") + " 3");
  EXPECT_EQ(database.GetPresentRarity(present("letter", "card", "9")), 0);
  EXPECT_EQ(database.GetPresentCount(present("item", "none", "tea")), 0);
}

class PanelmissionServerTest : public ServerTest {
 protected:
  JsonObject Receive(const char* panel) {
    return CallUser("panelmission/receivepresent", {{"panelmission_panel_cd", panel}}).Members();
  }
  int CountPresents() {
    return static_cast<int>(CallUser("present/list").Members().GetAsArray("present_list").size());
  }
};

TEST_F(PanelmissionServerTest, ADonePanelGivesItsPresentOnceAndTheLastGivesTheBoards) {
  server->Control("player after_tutorial");
  const auto panels =
      CallUser("panelmission/get", {{"panelmission_cd", "1"}}).Members().GetAsArray("panels");
  ASSERT_EQ(panels.size(), 9u);
  // Nothing has been received yet, so the badge must equal the number of cleared panels.
  const auto cleared = std::ranges::count_if(
      panels, [](const JsonObject& panel) { return panel.GetAsInt("clear_flg") == 1; });
  EXPECT_GE(cleared, 2);
  EXPECT_EQ(CallUser("user/badge").Members().GetAsInt("panelmission_present"), cleared);
  EXPECT_EQ(panels[0].GetAsInt("clear_flg"), 1);
  EXPECT_EQ(panels[2].GetAsInt("clear_flg"), 0);
  // Panel 3 is the one just seen as not cleared, so its present is refused.
  EXPECT_NE(GetRefusal("panelmission/receivepresent", {{"panelmission_panel_cd", "3"}}), "");
  EXPECT_NE(GetRefusal("panelmission/get", {{"panelmission_cd", "none"}}), "");

  const int before = CountPresents();
  // A second request for the same panel is answered like the first but adds no present, which the
  // count of before + 1 shows.
  EXPECT_EQ(Receive("1").GetAsInt("all_clear_flg"), 0);
  EXPECT_EQ(Receive("1").GetAsInt("all_clear_flg"), 0);
  EXPECT_EQ(CountPresents(), before + 1);

  // These values are planted directly in the player's record to meet the conditions of the panels
  // still open, instead of playing through each feature.
  for (const char* key : {"stories", "private_news_read", "friends", "letters"}) {
    server->Control(std::string("player set ") + key + " {\"x\": 1}");
  }
  for (const char* key : {"takeover_password", "minigame_history", "gacha_draw_total"}) {
    server->Control(std::string("player set ") + key + " 1");
  }
  for (const char* panel : {"2", "3", "4", "5", "6", "7", "8"}) {
    EXPECT_EQ(Receive(panel).GetAsInt("all_clear_flg"), 0) << panel;
  }
  // The reply to the last panel alone reports the whole board as cleared.
  EXPECT_EQ(Receive("9").GetAsInt("all_clear_flg"), 1);
  // Nine panels give one present each and the full board gives one more: 9 + 1 = 10.
  EXPECT_EQ(CountPresents(), before + 10);
  EXPECT_EQ(CallUser("user/badge").Members().GetAsInt("panelmission_present"), 0);
}

}  // namespace
}  // namespace meridian
