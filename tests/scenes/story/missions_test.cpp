/*
 * Checks the rules of story missions: progress towards a parameter target, finding a mission by
 * its code, and folding a cleared mission into the result screen of a ticket. For avatar missions
 * it covers the item master with its counts, and whether a piece is owned or worn. These work on
 * small JSON samples, while the view test runs a real fade over time. The pulsing effects are
 * tested as plain functions of a maximum or amount and a point in the period.
 */
#include "platform/controls/button.h"
#include "platform/graphics/canvas_group.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/story/missions/avatar/avatar_mission_controller.h"
#include "scenes/story/missions/avatar/avatar_mission_data.h"
#include "scenes/story/missions/avatar/avatar_mission_views.h"
#include "scenes/story/missions/parameter_mission.h"
#include "tests/support/core_test.h"
#include "tests/support/parse_json.h"

namespace meridian::mission {
namespace {

TEST(ParameterTargetTest, CountsFromTheBaseAndShowsWholePercentages) {
  struct Case {
    int current, required, base;
    bool reached;
    int lack, percent;
  };
  // Only the gain above the base counts: with a base of 250, a value of 349 is 99 of 100. Lack
  // stops at 0 and the percentage at 100 once the target is passed. 3 of 1000 is 0.3 percent and
  // shows as 0.
  const Case cases[] = {
      {53, 100, 0, false, 47, 53},  // No rounding down to 52.
      {99, 100, 0, false, 1, 99},
      {100, 100, 0, true, 0, 100},
      {150, 100, 0, true, 0, 100},
      {349, 100, 250, false, 1, 99},
      {350, 100, 250, true, 0, 100},
      {0, 0, 0, true, 0, 100},  // A target of nothing is met at once.
      {3, 1000, 0, false, 997, 0},
  };
  for (const Case& each : cases) {
    const auto target = ParameterTarget::Create(each.current, {each.required, ""}, each.base);
    EXPECT_EQ(target.IsReached(), each.reached) << each.current << "/" << each.required;
    EXPECT_EQ(target.Lack(), each.lack) << each.current << "/" << each.required;
    EXPECT_EQ(target.Percent(), each.percent) << each.current << "/" << each.required;
  }
}

TEST(CurrentMissionTest, FindsTheCodeInWhicheverKindListsItFirst) {
  // "12_3_2_mission" stands under both kinds and must come back as the avatar mission;
  // "12_2_2_mission" stands under parameter alone. A code in neither list finds nothing.
  const JsonObject master = ParseObject(R"({
    "avatar": [{"mission_cd": "12_3_2_mission",
                "conditions": {"premiere_item_cd": "p", "normal_item_cd": "n"}}],
    "parameter": [{"mission_cd": "12_2_2_mission", "conditions": {"parameter": 10}},
                  {"mission_cd": "12_3_2_mission", "conditions": {"parameter": 99}}]})");
  const auto parameter = CurrentMission::Find("12_2_2_mission", master);
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->Type, MissionType::Parameter);
  EXPECT_EQ(parameter->GetCondition<ParameterCondition>()->RequiredParameter, 10);
  EXPECT_EQ(CurrentMission::Find("12_3_2_mission", master)->Type, MissionType::Avatar);
  EXPECT_FALSE(CurrentMission::Find("", master));
  EXPECT_FALSE(CurrentMission::Find("12_route", master));
}

TEST(UpdateCompleteTicketResultTest, TheTicketCompleteScreenShowsTheMissionAndTheTicketAfterIt) {
  // The mission about to be cleared stands in the middle of the list, so the test also shows that
  // its neighbours stay, in their order.
  const auto before = story::CompleteTicketResult::Create(ParseObject(R"({
    "mission_list": [{"mission_cd": "letter_12_2"}, {"mission_cd": "12_2_2_mission"},
                     {"mission_cd": "other"}],
    "next_ticket_cd": "12_2_3", "ticket_order_no": 2, "last_ticket_order_no": 5})"));
  const CompleteMissionResult cleared{.MissionCode = "12_2_2_mission",
                                      .Type = MissionType::Parameter,
                                      .Presents = {"gold_500"},
                                      .TicketOrderNo = 3,
                                      .LastTicketOrderNo = 5,
                                      .CompleteMessage = "done",
                                      .TicketCode = "12_2_3",
                                      .ChapterCode = "12_2"};
  // The update takes out the cleared code and carries over its message, rewards and type. The
  // ticket order moves from 2 to 3 with the cleared result, and the chapter code comes from there
  // too, since the earlier result has none.
  const auto after = UpdateCompleteTicketResultService::Update(before, cleared);
  EXPECT_EQ(after.Missions(), (std::vector<std::string>{"letter_12_2", "other"}));
  EXPECT_EQ(after.MissionCompleteMessage(), Some(std::string("done")));
  EXPECT_EQ(after.NextTicketCode(), "12_2_3");
  EXPECT_EQ(after.NextChapterCode(), "12_2");
  EXPECT_EQ(after.TicketOrderNo(), 3);
  EXPECT_EQ(after.CompletedMissionType(), Some(MissionType::Parameter));
  EXPECT_EQ(after.MissionCompleteRewards(), std::vector<std::string>{"gold_500"});

  // A result made from an empty object has no mission list, and the update must cope with that.
  const auto withoutList = UpdateCompleteTicketResultService::Update(
      story::CompleteTicketResult::Create(JsonObject()), cleared);
  EXPECT_TRUE(withoutList.Missions().empty());
}

class AvatarMissionTest : public CoreTest {};

TEST_F(AvatarMissionTest, TheMasterIsKeyedByItemCodeAndACountMayBeMissing) {
  const auto avatars =
      Template::Parse("<Object><UserAvatars/></Object>").Instantiate<UserAvatars>();
  // Two rows share the item code "gown", and the first one holds. An element that is not an object
  // is skipped. "plain" has no entry among the user's items, so its count is 0 rather than a
  // failed lookup.
  avatars->SetRows(Json::Parse(R"([
    {"item_cd": "gown", "avatar_item_cd": "mav_05_901", "item_name": "first"},
    {"item_cd": "gown", "avatar_item_cd": "mav_05_999", "item_name": "second"},
    "not a row",
    {"item_cd": "plain", "avatar_item_cd": "mav_05_902"}])")
                       .Elements(),
                   ParseObject(R"({"item_list": [{"item_cd": "gown", "item_count": 2}]})"));
  const auto gown = avatars->Find("gown");
  ASSERT_TRUE(gown);
  EXPECT_EQ(gown->first.AvatarItemCd, "mav_05_901");
  EXPECT_EQ(gown->second, 2);
  EXPECT_EQ(avatars->Find("plain")->second, 0);
  // The map is keyed by item_cd, so the avatar item code of a listed row finds nothing.
  EXPECT_FALSE(avatars->Find("mav_05_902"));
}

TEST_F(AvatarMissionTest, OnlyAPieceWithARealIdCountsAsOwnedOrWorn) {
  const auto manager = Template::Parse("<Object><AvatarDataManager/></Object>")
                           .Instantiate<avatar::AvatarDataManager>();
  const avatar::AvatarItem master(ParseObject(R"({"avatar_item_cd": "mav_05_901"})"));
  // A preview is made from the master alone and then given the id of the case, so that id and worn
  // can be varied separately.
  auto piece = [&](int64_t id, bool worn) {
    auto item =
        std::make_shared<avatar::UserAvatarItem>(avatar::UserAvatarItem::Preview(master, worn));
    item->UserItemId = id;
    return item;
  };
  const struct {
    int64_t id;
    bool worn, isOwn, isWearing;
  } cases[] = {{-1, true, false, false}, {7, false, true, false}, {7, true, true, true}};
  // An id of -1 marks a piece the user does not have: even when worn, as in a preview, it counts
  // as neither owned nor worn. With the id 7 the piece is owned, and the worn flag decides the
  // rest.
  for (const auto& each : cases) {
    // The list is replaced for each case, so a piece from the case before cannot affect the
    // result.
    manager->SetTempAvatarList({piece(each.id, each.worn)});
    const WearingState state = WearingState::Create(*manager, "mav_05_901");
    EXPECT_EQ(state.IsOwn, each.isOwn) << each.id;
    EXPECT_EQ(state.IsWearing, each.isWearing) << each.id;
  }
  EXPECT_FALSE(WearingState::Create(*manager, "mav_05_902").IsOwn);
}

/// A quick second tap used to let the first fade hide the view for good.
TEST_F(AvatarMissionTest, AViewThatIsResetDuringItsFadeOutStaysShownAndTappable) {
  // Two canvas groups matter here: the one on the root fades the whole view, and the one on Select
  // decides whether it takes taps.
  const auto view = Template::Parse(R"(<Object id="View"><CanvasGroup attach="true"/>
      <AvatarView _canvasGroup="#." _charmValue="#Charm" _costFrame="#Cost" _ownState="#Own"
                  _button="#Select" _buttonGroup="#Select" _thumbnail="#Picture"
                  _moveTargetY="200"/>
      <Text id="Charm"/><Object id="Cost"><CostFrame/></Object>
      <Object id="Own"><OwnStateView _state="#State"/><Text id="State"/></Object>
      <Image id="Picture"/><Button id="Select"><CanvasGroup attach="true"/><Text/></Button>
    </Object>)")
                        .Instantiate<AvatarView>();
  Advance(0.1f);
  view->Hide();
  // Short enough to stop in the middle of the fade. Taps must already be blocked by now, not just
  // once the view is gone.
  Advance(0.1f);
  EXPECT_FALSE(
      view->Object().FindDescendant("Select")->GetComponent<CanvasGroup>()->IsInteractable());
  view->Reset();
  // Long enough for the interrupted fade to have run out. If Reset left it running, its end would
  // switch the view off within this time, and the checks below would fail.
  Advance(1);
  EXPECT_TRUE(view->Object().IsActive());
  EXPECT_FLOAT_EQ(view->Object().GetComponent<CanvasGroup>()->GetAlpha(), 1);
  EXPECT_TRUE(
      view->Object().FindDescendant("Select")->GetComponent<CanvasGroup>()->IsInteractable());
}

}  // namespace
}  // namespace meridian::mission

namespace meridian::mission {
namespace {

// The first argument is the peak for the alpha and the amount added to 1 for the scale. The alpha
// moves between 0.3 * 0.8 = 0.24 and 0.8, the scale between 1 and 1 + 0.5 = 1.5. Both peak at a
// quarter and at three quarters of the period; a plain sine would instead take the scale down to
// 0.5 at the second.
TEST(MissionEffectsTest, PulsesTwiceAPeriodBetweenTheirBounds) {
  EXPECT_FLOAT_EQ(AlphaUpDown::AlphaAt(0.8f, 0), 0.24f);
  EXPECT_FLOAT_EQ(AlphaUpDown::AlphaAt(0.8f, 0.25f), 0.8f);
  EXPECT_NEAR(AlphaUpDown::AlphaAt(0.8f, 0.5f), 0.24f, 1e-5);
  EXPECT_FLOAT_EQ(AlphaUpDown::AlphaAt(0.8f, 0.75f), 0.8f);
  EXPECT_FLOAT_EQ(ScaleUpDown::ScaleAt(0.5f, 0.25f), 1.5f);
  EXPECT_FLOAT_EQ(ScaleUpDown::ScaleAt(0.5f, 0.75f), 1.5f);
  EXPECT_FLOAT_EQ(ScaleUpDown::ScaleAt(0.5f, 0), 1);
}

}  // namespace
}  // namespace meridian::mission
