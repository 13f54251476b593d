/*
 * Checks the decisions of a walk through the game's screens without running the game: which moves
 * on a screen are worth tapping, what a tap led to, how to leave a window and which scene to visit
 * next. Screens are made up as lists of moves. Choose turns moves into buttons, Judge compares the
 * sight before with the one after, NoteKept feeds an outcome back into later choices, and Reach
 * stores the roads that Next hands out. The last two pairs depend on what the same plan was told
 * earlier.
 */
#include "tools/drive/walk/plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace meridian::drive {
namespace {

using Kind = Outcome::Kind;

Move Tap(std::string name, std::string place = "Screen", bool isKept = false) {
  return {Move::Kind::Tap, "tap " + std::move(name), Vec2(1, 1), std::move(place), isKept};
}

// Writes a button as its name and its place among buttons of the same name, so that "tap Row[0]#2"
// is the third such row.
std::vector<std::string> Names(const std::vector<Button>& buttons) {
  std::vector<std::string> names;
  for (const Button& button : buttons)
    names.push_back(fmt::format("{}#{}", button.name, button.alike));
  return names;
}

TEST(WalkPlanTest, ChoosesTheButtonsOnceAndAFewRowsOfAList) {
  const std::vector<Move> moves = {
      Tap("Row[0]"),
      Tap("Row[0]"),
      Tap("Row[0]"),
      Tap("Row[0]"),
      Tap("Buy[1]"),
      {Move::Kind::Drag, "drag List[0]", Vec2(1, 1), "Screen"},
      {Move::Kind::Tap, "tap anywhere"},
      {Move::Kind::BackKey, "key back"},
  };
  // Of four rows with one name the first three are chosen, while the drag, the tap given no
  // position and the back key yield no button.
  EXPECT_THAT(Names(WalkPlan().Choose(moves)),
              testing::ElementsAre("tap Row[0]#0", "tap Row[0]#1", "tap Row[0]#2", "tap Buy[1]#0"));
  // The rows are told apart by their order when the screen is built again.
  const std::optional<Move> second =
      WalkPlan::Find({Tap("Row[0]", "A"), Tap("Row[0]", "B")}, {"tap Row[0]", 1});
  ASSERT_TRUE(second);
  EXPECT_EQ(second->place, "B");
  // The number 1 asks for the second button of that name, so a screen with a single one must give
  // nothing rather than the first.
  EXPECT_FALSE(WalkPlan::Find({Tap("Row[0]")}, {"tap Row[0]", 1}));
}

TEST(WalkPlanTest, AScreenWithoutButtonsOfItsOwnIsTappedInItsMiddle) {
  const Move middle{Move::Kind::Tap, std::string(WalkPlan::kMiddle), Vec2(1, 1)};
  const Move footer = Tap("Footer/Home[0]", "Footer", true);
  EXPECT_THAT(Names(WalkPlan().Choose({footer, middle})),
              testing::ElementsAre("tap Footer/Home[0]#0", std::string(WalkPlan::kMiddle) + "#0"));
  // One button that is not a kept one is enough to leave the middle out; the footer's button stays
  // in either case.
  EXPECT_THAT(Names(WalkPlan().Choose({Tap("Buy[0]"), footer, middle})),
              testing::ElementsAre("tap Buy[0]#0", "tap Footer/Home[0]#0"));
}

TEST(WalkPlanTest, TheBarsButtonsAreWalkedOnceUnlessTheyLeadBack) {
  WalkPlan plan;
  const std::vector<Move> moves = {Tap("Shop[0]", "Footer", true), Tap("Back[0]", "Header", true),
                                   Tap("Buy[0]")};
  const std::vector<Button> first = plan.Choose(moves);
  ASSERT_EQ(first.size(), 3);
  // Shop leads somewhere other than MyPageScene and is dropped from the next choice, while Back
  // leads to that very scene and stays. Buy has the same outcome as Shop but is not a kept button,
  // so noting it changes nothing.
  plan.NoteKept(first[0], {Kind::Scene, "ShopScene"}, "MyPageScene");
  plan.NoteKept(first[1], {Kind::Scene, "MyPageScene"}, "MyPageScene");
  plan.NoteKept(first[2], {Kind::Scene, "ShopScene"}, "MyPageScene");
  EXPECT_THAT(Names(plan.Choose(moves)), testing::ElementsAre("tap Back[0]#0", "tap Buy[0]#0"));
}

TEST(WalkPlanTest, JudgesWhatATapLedTo) {
  const Sight screen{"ShopScene", {Tap("Buy[0]"), Tap("Tab[1]", "Tabs")}};
  Sight dialog = screen;
  // No move of the screen before lies in BuyDialog, which makes this a dialog named after that
  // place. The row added below lies in Tabs, where a move was already, so it counts as a mere
  // change.
  dialog.moves.push_back(Tap("Dialog/Ok[0]", "BuyDialog"));
  Sight tab = screen;
  tab.moves.push_back(Tap("Page/Row[0]", "Tabs"));
  const struct {
    Sight after;
    std::vector<std::string> loaded;
    std::string opened;
    Kind kind;
    std::string where;
  } cases[] = {
      {screen, {}, "", Kind::Nothing, ""},
      {dialog, {}, "", Kind::Dialog, "BuyDialog"},
      {tab, {}, "", Kind::Change, ""},
      {{"ShopScene", {Tap("Buy[0]")}}, {}, "", Kind::Change, ""},
      {screen, {}, "https://example.com/", Kind::Browser, "https://example.com/"},
      // A scene that led on to another at once, or the same scene entered again.
      {screen, {"StoryScene", "ShopScene"}, "", Kind::Scene, "ShopScene"},
      {{"GemShopScene", {}}, {}, "", Kind::Scene, "GemShopScene"},
  };
  for (const auto& test : cases) {
    // An opened address or a loaded scene decides the outcome even when the two sights are equal,
    // and of several loaded scenes the last gives the name.
    const Outcome outcome = WalkPlan::Judge(screen, test.after, test.loaded, test.opened);
    EXPECT_EQ(outcome.kind, test.kind) << outcome.Describe();
    EXPECT_EQ(outcome.where, test.where);
  }
}

TEST(WalkPlanTest, AWindowIsClosedByItsWayOut) {
  const std::vector<Move> window = {Tap("Dialog/Ok[0]"), Tap("Dialog/Frame/NoticeButton[1]"),
                                    Tap("Dialog/CloseButton[2]")};
  EXPECT_EQ(WalkPlan::FindWayOut(window)->name, "tap Dialog/CloseButton[2]");
  // Neither Ok nor NoticeButton may pass for a way out, though the latter is a button in the
  // window's frame.
  EXPECT_FALSE(WalkPlan::FindWayOut({Tap("Dialog/Ok[0]"), Tap("Dialog/Frame/NoticeButton[1]")}));
}

TEST(WalkPlanTest, GoesOnOnlyToNewScenesOfItsPatterns) {
  WalkPlan plan({"Event*"});
  plan.Begin("EventTopScene");
  // The scene the plan began with is not new, and ShopScene does not fit the pattern. The second
  // road to the event scene is refused too, so Next later returns the first road and then nothing.
  EXPECT_FALSE(plan.Reach({"EventTopScene", {}}));
  EXPECT_FALSE(plan.Reach({"ShopScene", {}}));
  EXPECT_TRUE(plan.Reach({"EventCollectEventMypageScene", {{"tap Banner[1]"}}}));
  EXPECT_FALSE(plan.Reach({"EventCollectEventMypageScene", {{"tap Other[0]"}}}));
  const std::optional<Road> road = plan.Next();
  ASSERT_TRUE(road);
  EXPECT_EQ(road->taps, std::vector<Button>{{"tap Banner[1]"}});
  EXPECT_FALSE(plan.Next());
  EXPECT_FALSE(WalkPlan().Reach({"EventTopScene", {}}));
}

}  // namespace
}  // namespace meridian::drive
