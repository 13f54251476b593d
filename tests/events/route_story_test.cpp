/*
 * Covers the route story from the chapter list to the rewards after a ticket, and the epilogue
 * shop. The first tests call plain functions that turn parsed replies into row states, the next
 * way on, sorted bonuses and shop pages, and need no screen. The later ones start the engine for
 * what depends on frames: the ending dialog's preview, the reward tables built on a thread, and
 * the story player prepared ahead of its use. In those, the order of steps is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include "core/user/user_config.h"
#include "events/scenario/epilogue/epilog_shop.h"
#include "events/scenario/story/complete/complete_ticket_scene_controller.h"
#include "events/scenario/story/list/route_mission_confirm_modal.h"
#include "events/scenario/story/play_story.h"
#include "events/scenario/story/story_models.h"
#include "platform/graphics/image.h"
#include "resources/resource_data_manager.h"
#include "story/driver/story_driver.h"
#include "tests/support/core_test.h"
#include "tests/support/engine_test.h"
#include "tests/support/parse_json.h"
#include "ui/localize.h"

namespace meridian::scenario_event::story {
namespace {

// missions is pasted between the brackets as raw JSON, so several missions are written with commas
// between them, and the default gives an empty list.
Story::Chapter Chapter(int number, std::string routeType, std::string missions = "") {
  return Story::Chapter(
      ParseObject(R"({"story_num": )" + std::to_string(number) + R"(, "route_type": ")" +
                  routeType + R"(", "mission": [)" + missions + "]}"),
      RouteKey(JsonObject()));
}

// The story status goes in as a string, which lets a case pass one that is not a number. The route
// type "0" stands for no ending chosen yet.
UserStatus Status(std::string storyStatus, std::string routeType = "0") {
  return UserStatus(ParseObject(R"({"story_status": ")" + storyStatus + R"(", "route_type": ")" +
                                routeType + "\"}"));
}

// ticketNo is the next ticket to read. A mission code marks the mission that holds that ticket
// back; empty means that none does.
StoryList Progress(int ticketNo, std::string missionCode = "") {
  return StoryList(ParseObject(R"({"ticket_no": )" + std::to_string(ticketNo) +
                               R"(, "mission_cd": ")" + missionCode + "\"}"));
}

TEST(RouteStoryRowsTest, TheChapterBeingReadIsTheOnlyOneOpen) {
  // covered is true exactly where a chapter is neither in progress nor cleared. The gauge is 0 for
  // a covered chapter, the ticket number for the one in progress and 6 for one already behind.
  struct Case {
    const char* storyStatus;
    const char* routeType;
    int ticketNo;
    int chapter;
    const char* chapterRoute;
    bool inProgress, cleared, covered;
    int gauge;
  };
  // The status alone does not tell the chapter. With status 1, ticket 2 is still within chapter 1,
  // which is then both cleared and in progress, while ticket 1 already belongs to chapter 2. From
  // chapter 4 on the route type decides too: on ending B only the row of route b opens, and a
  // stays covered.
  const Case cases[] = {
      {"0", "0", 1, 1, "", true, false, false, 1},  // nothing read yet
      {"0", "0", 1, 2, "", false, false, true, 0},
      {"1", "0", 2, 1, "", true, true, false, 2},   // within chapter 1
      {"1", "0", 1, 1, "", false, true, false, 6},  // chapter 1 behind her
      {"1", "0", 1, 2, "", true, false, false, 1},
      {"3", "0", 1, 4, "a", false, false, true, 0},  // at the branch, no ending open
      {"3", "b", 1, 4, "b", true, false, false, 1},  // on ending B
      {"3", "b", 1, 4, "a", false, false, true, 0},
      {"3", "b", 1, 2, "", false, true, false, 6},
      {"x", "0", 1, 1, "", true, false, false, 1},  // a status that is no number counts as 0
  };
  for (const Case& each : cases) {
    const ChapterRowState row =
        DescribeChapter(Chapter(each.chapter, each.chapterRoute),
                        Status(each.storyStatus, each.routeType), Progress(each.ticketNo), false);
    // Names the case in a failure, as the loop would otherwise not tell which row broke.
    const std::string label = std::string(each.storyStatus) + each.routeType + " chapter " +
                              std::to_string(each.chapter) + each.chapterRoute;
    EXPECT_EQ(row.inProgress, each.inProgress) << label;
    EXPECT_EQ(row.cleared, each.cleared) << label;
    EXPECT_EQ(row.covered, each.covered) << label;
    EXPECT_EQ(row.gauge, each.gauge) << label;
  }
}

TEST(RouteStoryRowsTest, MissionMarksAndTheSecretEndingsCondition) {
  const auto love = Chapter(2, "", R"({"mission_type": "119", "mission_cd": "love", "order_no": 1},
               {"mission_type": "117", "mission_cd": "route", "order_no": 3})");
  ChapterRowState row = DescribeChapter(love, Status("2"), Progress(4), false);
  // The marks are the missions' order_no values, so with missions 1 and 3 there is no mark for 2.
  EXPECT_EQ(row.missionMarks, (std::vector<int>{1, 3}));
  EXPECT_TRUE(row.loveMission);
  EXPECT_TRUE(row.missionCleared);
  // The last mission has order 3. Ticket 4 counts it as cleared and ticket 3 does not yet.
  row = DescribeChapter(love, Status("2"), Progress(3), false);
  EXPECT_FALSE(row.missionCleared);
  // A mission that holds back the next ticket is not cleared, whatever the position.
  row = DescribeChapter(love, Status("2"), Progress(4, "route"), false);
  EXPECT_TRUE(row.missionOccurred);
  EXPECT_FALSE(row.missionCleared);

  // The description appears on ending C's row while another ending is being read. The last
  // argument, true in the second call, takes it away with everything else equal.
  EXPECT_TRUE(
      DescribeChapter(Chapter(4, "c"), Status("3", "a"), Progress(1), false).secretDescription);
  EXPECT_FALSE(
      DescribeChapter(Chapter(4, "c"), Status("3", "a"), Progress(1), true).secretDescription);
}

TEST(RouteStoryCompletionTest, OneWayOnAfterATicket) {
  const auto param = [](std::string json) {
    return SceneParam{Scene::CompleteTicket, "r", StoryCompleteticket(ParseObject(json)), false};
  };
  const SceneParam middle = param(R"({"ticket_order_no": 2, "last_ticket_order_no": 5})");
  const SceneParam last = param(R"({"ticket_order_no": 5, "last_ticket_order_no": 5})");
  const SceneParam end =
      param(R"({"ticket_order_no": 1, "last_ticket_order_no": 1, "route_end": 1})");
  // The ways on are tried from the middle of a chapter to the end of the route. Ticket 2 of 5
  // leads to the next ticket and 5 of 5 back to the list; route_end leads out of the story, and
  // only then does the second argument choose between the epilogue and the event page.
  EXPECT_EQ(ChooseWayOn(middle, false), WayOn::NextTicket);
  EXPECT_EQ(ChooseWayOn(last, false), WayOn::StoryList);
  EXPECT_EQ(ChooseWayOn(end, false), WayOn::EventMyPage);
  EXPECT_EQ(ChooseWayOn(end, true), WayOn::Epilogue);
  // The gauge marks the ticket just completed and no other: 2 of 5 lights the second place, not
  // the first two.
  EXPECT_EQ(TicketGauge(2, 5), (std::vector<bool>{false, true, false, false, false}));
}

TEST(RouteStoryCompletionTest, BonusesShowByTheirTypesOrder) {
  const auto bonus = [](std::string type) {
    return Bonus(ParseObject(R"({"bonus_type": ")" + type + "\"}"));
  };
  // first and second share a type, so they can only be told apart by address. Comparing pointers
  // therefore also checks that bonuses of one type keep the order they came in.
  const Bonus early = bonus("eab"), first = bonus("1eb"), ranking = bonus("lrb"),
              second = bonus("1eb");
  const auto sorted = SortForDisplay({&early, &first, &ranking, &second});
  EXPECT_EQ(sorted, (std::vector<const Bonus*>{&first, &second, &early, &ranking}));
}

}  // namespace
}  // namespace meridian::scenario_event::story

namespace meridian::scenario_event::story {
namespace {

using RouteChoiceTest = EngineTest;

TEST_F(RouteChoiceTest, EachEndingSaysWhatItLacksAndTheSecretOneWaitsForBoth) {
  const ScenarioEvent mst(ParseObject(R"({"end_name_list": [
      {"event_route_cd": "r", "route_type": "a", "end_name": "甲"},
      {"event_route_cd": "r", "route_type": "b", "end_name": "乙"},
      {"event_route_cd": "r", "route_type": "c", "end_name": "丙"}]})"));
  // The user has 500 points. Ending A needs exactly 500 and so lacks nothing, while B needs 12845
  // and lacks 12345.
  const UserStatus status(ParseObject(R"({"event_route_cd": "r", "event_p": 500})"));
  const StoryNextticket next(ParseObject(
      R"({"required_a_parameter": 500, "required_b_parameter": 12845, "required_c_parameter": 900})"));
  // The secret ending is reported as existing because the master names a type c, yet it stays
  // closed while B's requirement is unmet.
  const RouteChoice choice = DescribeRouteChoice(mst, status, StoryList(JsonObject()), next);
  EXPECT_TRUE(choice.hasSecretEnding);
  EXPECT_FALSE(choice.isSecretOpen);
  EXPECT_NE(choice.text.find(Localize(
                "SCENARIO_EVENT_ROUTE_MISSION_CONFIRM_MODAL_CONTENTS_CASE_A_ROUTE_OK", "甲")),
            std::string::npos);
  // The text groups the digits, whereas RouteShortfall below returns the plain number.
  EXPECT_NE(choice.text.find("12,345"), std::string::npos);
  EXPECT_NE(choice.text.find(
                Localize("SCENARIO_EVENT_ROUTE_MISSION_CONFIRM_MODAL_CONTENTS_CASE_C_ROUTE_LOCK",
                         "丙", "甲", "乙")),
            std::string::npos);
  EXPECT_EQ(RouteShortfall(next, status, "a"), 0);
  EXPECT_EQ(RouteShortfall(next, status, "b"), 12345);
}

}  // namespace
}  // namespace meridian::scenario_event::story

namespace meridian::scenario_event::story {
namespace {

class RouteDialogTest : public CoreTest {};

TEST_F(RouteDialogTest, GoingBackEmptiesThePreviewSoTheNextEndingNeverShowsTheOneBefore) {
  DataContainer container;
  container.scenarioevent =
      std::make_shared<const ScenarioEvent>(ParseObject(R"({"event_cd": "star_night"})"));
  container.eventStatus = UserStatus(ParseObject(R"({"event_route_cd": "star_night_1"})"));
  // The event's texture package has to be loaded before the dialog asks for its previews; if it is
  // not, nothing below can show a picture, so the test ends here.
  ASSERT_TRUE(Await(LoadPackage({container.packageTextureScenarioevent})));
  const auto dialog =
      Instantiate<RouteMissionConfirmModal>("Prefabs/ScenarioEventRouteMissionConfirmModal");
  dialog->SetUP(container, RouteMission(ParseObject(R"({"mission_cd": "star_night_1_route"})")),
                *dialog, {}, {});
  dialog->Show();
  Advance(0.5f);
  const Ref<Image> preview = dialog->Object().FindDescendant("Preview")->GetComponent<Image>();
  // Reads the sprite anew at each call, since the dialog replaces it while the test runs.
  const auto shown = [&] { return preview->GetSprite().GetName(); };

  Press(Shown("EndingA"));
  // The picture need not be there in the frame of the press, so the test steps until it is.
  ASSERT_TRUE(StepUntil([&] { return shown().ends_with("star_night_1_route_a.png"); }));
  Press(Shown("PeepingBack"));
  EXPECT_TRUE(Shown("Select"));
  // The preview must be empty at once after going back, with no step in between. If it kept ending
  // A's picture, that would show under ending B until B's had loaded.
  EXPECT_FALSE(preview->GetSprite());
  Press(Shown("EndingB"));
  // Checked in the same frame as the press, when B's picture may not have come yet: the sprite may
  // be missing here, but it may not be A's.
  EXPECT_FALSE(shown().ends_with("_a.png"));
  ASSERT_TRUE(StepUntil([&] { return shown().ends_with("star_night_1_route_b.png"); }));
  // Waits another second, so that a late result for ending A would be caught if it replaced B's
  // picture.
  Advance(1);
  EXPECT_TRUE(shown().ends_with("star_night_1_route_b.png")) << shown();
}

}  // namespace
}  // namespace meridian::scenario_event::story

namespace meridian::scenario_event {
namespace {

TEST(EpilogShopPagesTest, FollowTheRepliesOrderAndLeaveOutWhatTheMasterLacks) {
  const ScenarioEvent mst(ParseObject(R"({"epilog_flg": 1, "event_epilog": {"chara_list": [
      {"epilog_item_cd": "e1", "special_story_cd": "s1", "avatar_item_cd": "hat"},
      {"epilog_item_cd": "e2", "preview": "Later"}]}})"));
  const EpilogGet reply(ParseObject(R"({"chara_list": [
      {"epilog_item_cd": "e2", "purchase_status": 2}, {"epilog_item_cd": "gone"},
      {"epilog_item_cd": "e1", "purchase_status": 1}]})"));
  // The pages follow the reply, so e2 comes before e1 although the master lists them the other way
  // round. "gone" has no row in the master and is left out, which turns three entries into two
  // pages. The story and avatar masters are passed as objects keyed by code.
  const auto pages =
      ListEpilogPages(mst, reply, ParseObject(R"({"s1": {"title": "After the stars"}})"),
                      ParseObject(R"({"hat": {"item_name": "Hat", "charm_value": 30}})"));
  ASSERT_EQ(pages.size(), 2u);
  using Status = EpilogGet::Epilog::PurchaseStatus;
  EXPECT_EQ(pages[0].epilog.epilog_item_cd, "e2");
  EXPECT_EQ(pages[0].status, Status::Buyed);
  // e2 names no story, so its title is the master's preview text; e1 takes its title from the
  // story that its code points to.
  EXPECT_EQ(pages[0].title, "Later");
  EXPECT_EQ(pages[1].title, "After the stars");
  EXPECT_EQ(pages[1].status, Status::Enable);
  EXPECT_EQ(pages[1].avatarItemName, "Hat");
  EXPECT_EQ(pages[1].charmValue, 30);
}

}  // namespace
}  // namespace meridian::scenario_event

namespace meridian::scenario_event::story {
namespace {

class RewardTablesTest : public EngineTest {
 protected:
  void SetUp() override {
    // Set before Restart, so that the engine comes up again with the setting already in place.
    config.isRepeatable = true;  // As the journeys play.
    Restart();
  }
};

// The driver steps the frames as fast as they go; frames that only looked for the thread's tables
// ran out the time in which a screen must unlock while the thread still built them, and the
// completion after a love mission stayed covered.
TEST_F(RewardTablesTest, OnASteppedClockTheyComeInTheNextFrameHoweverLongTheThreadTakes) {
  // Thousands of rows give the thread real work, so that the tables are unlikely to be ready by
  // chance in the frame that asks for them.
  JsonArray letters;
  for (int n = 0; n < 5000; ++n) {
    letters.push_back(
        JsonObject{{"cd", "l" + std::to_string(n)}, {"title", "Letter " + std::to_string(n)}});
  }
  // The letter master comes wrapped in an object under its own name, while the item master is a
  // plain array; the tables must read both shapes.
  JsonArray response{
      JsonObject{{"action", "present/mst"},
                 {"data", JsonObject{{"p_gems", JsonObject{{"present_cd", "p_gems"},
                                                           {"type", "item"},
                                                           {"item_cd", "gem"},
                                                           {"item_count", 30}}}}}},
      JsonObject{{"action", "item/mst"},
                 {"data", JsonArray{JsonObject{{"item_cd", "gem"}, {"item_name", "Gem"}}}}},
      JsonObject{{"action", "letter/mst"}, {"data", JsonObject{{"letter/mst", letters}}}}};
  const Response masters(
      JsonObject{{"header", JsonObject{{"status", "200"}}}, {"response", std::move(response)}},
      true);

  std::optional<RewardTables> tables;
  // The lambda captures nothing and takes what it needs as parameters. The lambda object is gone
  // once this statement ends, and captures would go with it, while parameters live on in the
  // coroutine's frame. tables is passed by reference and must outlive the routine.
  StartRoutine(Owner::App(), [](Response reply, std::optional<RewardTables>& into) -> Routine {
    into = co_await RewardTables::Build(std::move(reply));
  }(masters, tables));
  // The routine has to be suspended at its co_await by now. If the tables were already there, the
  // build would have blocked the calling frame.
  EXPECT_FALSE(tables) << "the frame that asked for them waited for them";
  // Exactly one step is allowed: however long the thread takes, the stepped frame has to wait for
  // it instead of passing without the tables.
  Step();
  ASSERT_TRUE(tables);
  EXPECT_EQ(tables->letters.size(), 5000u);
  EXPECT_EQ(tables->letters.at("l123").GetAsString("title"), "Letter 123");
  EXPECT_EQ(ClearCardName(tables->presents, "p_gems"), "Gem × 30");
}

TEST(RouteStoryCompletionTest, ARewardCardNamesTheCountAndTheStarsOfACard) {
  PresentCatalogue presents;
  presents.Add(Response(ParseObject(R"({"header": {"status": "200"}, "response": [
    {"action": "present/mst", "data": {
      "p_card": {"present_cd": "p_card", "type": "card", "item_cd": "c1", "item_count": 1},
      "p_gems": {"present_cd": "p_gems", "type": "item", "item_cd": "gem", "item_count": 30}}},
    {"action": "card/mst", "data": [{"item_cd": "c1", "card_cd": "c1", "name": "Dawn", "rarity": 4}]},
    {"action": "item/mst", "data": [{"item_cd": "gem", "item_name": "Gem"}]}]})"),
                        true));
  // The card's single copy shows no count, but its stars follow on a second line. The gems show
  // their count and no stars, and a code missing from the present master gives an empty name.
  EXPECT_EQ(ClearCardName(presents, "p_card"), "Dawn\n★4");
  EXPECT_EQ(ClearCardName(presents, "p_gems"), "Gem × 30");
  EXPECT_EQ(ClearCardName(presents, "none"), "");
}

}  // namespace
}  // namespace meridian::scenario_event::story

namespace meridian::scenario_event::story {
namespace {

using Driver = ::meridian::story::StoryDriver;
class PreparedPlayStoryTest : public CoreTest {
 protected:
  /// Inactive ones too.
  static Ref<GameObject> FindRoot(std::string_view name) {
    // The visit is not stopped at a match, so with several roots of one name the last one visited
    // is returned; with none the reference stays empty.
    Ref<GameObject> found;
    World::Get().VisitRoots([&](GameObject& root) {
      if (root.GetName() == name) found = &root;
    });
    return found;
  }
};

TEST_F(PreparedPlayStoryTest,
       WaitsAsleepWithItsDriverAndStartsWithTheSettingsOfTheMomentItIsTaken) {
  const Template player = RequireTemplate("Prefabs/ScenarioEventPlayStory");
  // Speed 1 is set before preparing, so that a driver which started too early would give itself
  // away by carrying VerySlow.
  UserConfig::SetStoryTextSpeed(1);
  PreparedPlayStory prepared;
  prepared.Prepare(player);
  prepared.Prepare(player);  // Kept: no second player.
  // A few frames pass so that an object that was awake would have had time to start.
  Step(3);
  const Ref<GameObject> holder = FindRoot("PreparedStoryPlayer");
  ASSERT_TRUE(holder);
  // Two calls to Prepare must leave one player under the holder, not two.
  ASSERT_EQ(holder->GetChildCount(), 1);
  const Ref<GameObject> driverObject = holder->FindDescendant("StoryDriver");
  ASSERT_TRUE(driverObject);
  // The driver exists but its object is inactive in the hierarchy, which is what keeps the reading
  // from starting while it waits.
  EXPECT_FALSE(driverObject->IsActiveInHierarchy());
  EXPECT_FALSE(Shown("StoryScreen"));
  const Ref<Driver> driver = driverObject->GetComponent<Driver>();
  ASSERT_TRUE(driver);
  EXPECT_NE(driver->GetContext().Speed, ::meridian::story::TextSpeed::VerySlow)
      << "it started a reading before it was taken";

  // The player changes her settings while the list is shown.
  UserConfig::SetStoryTextSpeed(5);
  // Take hands the player over: it is active and has no parent, so it no longer depends on the
  // holder, and IsPrepared turns false.
  const Ref<ScenarioEventPlayStory> story = prepared.Take(player);
  EXPECT_FALSE(prepared.IsPrepared());
  ASSERT_TRUE(story);
  EXPECT_FALSE(story->Object().GetParent());
  EXPECT_TRUE(story->Object().IsActiveInHierarchy());
  Step();
  // The holder is looked for only after a step, once its removal has had a frame to take effect.
  EXPECT_FALSE(FindRoot("PreparedStoryPlayer"));
  // The reading starts with the driver built ahead, set up as it starts.
  ASSERT_TRUE(driver);
  // The driver must be the very object built ahead, moved along with the story. The count of one
  // in the next check rules out a second driver made at the start.
  EXPECT_TRUE(driverObject->IsChildOf(story->Object()));
  EXPECT_EQ(story->Object().GetComponentsInChildren<Driver>().size(), 1u);
  // The speed was changed from 1 to 5 after Prepare, so VeryFast shows that the settings are read
  // when the reading starts and not when the player is built.
  EXPECT_EQ(driver->GetContext().Speed, ::meridian::story::TextSpeed::VeryFast);
  // Removes the story and lets a frame pass, so that the reading is gone before the test ends.
  story->Object().Destroy();
  Step();
}

}  // namespace
}  // namespace meridian::scenario_event::story
