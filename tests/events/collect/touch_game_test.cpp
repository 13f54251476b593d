/*
 * Checks the touch game from its arithmetic up to its dialogs. Items are turned into touches and
 * spent, a response adds bonuses to a container, and the container's sorted rewards are what the
 * reward dialog steps through. The first tests use plain values and need no engine; the later ones
 * build objects and advance frames. MakeEvent supplies the bonuses for the container tests, and
 * kDialogs supplies one canvas with three dialogs for the modal tests.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "events/collect/bonus_data_loader.h"
#include "events/collect/collect_kit.h"
#include "events/collect/touch/touch_counts.h"
#include "events/collect/touch/touch_game_stage.h"
#include "events/collect/touch/touch_markers.h"
#include "events/collect/touch/views/bonus_item_container.h"
#include "events/collect/touch/views/touch_game_modals.h"
#include "events/collect/touch/views/touch_game_views.h"
#include "platform/text/text.h"
#include "tests/support/engine_test.h"
#include "tests/support/parse_json.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/modal.h"

namespace meridian::collect_event::touch_game {
namespace {

using TouchGameTest = EngineTest;

TEST(TouchGameCounts, ACostBelowOneItemIsOneAndTouchesArePaidInWholeUnits) {
  struct Case {
    int unitCost, qt, capable;
    bool canTouch;
  };
  // With a cost of 2, five items pay for 2 touches and one item is left over. Two items at a cost
  // of 3 pay for none. Costs of 0 and -1 are raised to 1, so the division is always possible and 4
  // items give 4 touches.
  for (const Case& c :
       {Case{2, 5, 2, true}, Case{3, 2, 0, false}, Case{0, 4, 4, true}, Case{-1, 1, 1, true}}) {
    TouchGameCollectItemData data(c.unitCost);
    data.SetQt(c.qt);
    EXPECT_EQ(data.CapableCount(), c.capable) << c.unitCost << " " << c.qt;
    EXPECT_EQ(data.CanTouch(), c.canTouch) << c.unitCost << " " << c.qt;
  }
}

TEST(TouchGameCounts, ARefusedSpendingIsGivenBackWholly) {
  TouchGameCollectItemData items(2);
  items.SetQt(20);
  // Starts above zero so that the end of the test can tell a proper undo from a reset.
  items.TotalUsage = 6;
  TouchCountInfo touches;
  // The arguments are the touches made in all, those made at this stage, and those the stage
  // needs: 5 - 2 = 3 are left.
  touches.ChangeStage(3, 2, 5);  // Three touches left at the stage.
  touches.AddCount(3);
  // Three touches at 2 items each cost 6, so 20 falls to 14.
  items.Consume(items.GetRequiredForTouch(3));
  EXPECT_EQ(touches.NumRequiredTouches(), 0);
  EXPECT_EQ(items.Qt(), 14);

  // The undo runs the same amounts backwards. Both counters have to be put back, or the touches
  // and the items would no longer agree.
  touches.AddCount(-3);
  items.Restore(items.GetRequiredForTouch(3));
  EXPECT_EQ(touches.NumRequiredTouches(), 3);
  EXPECT_EQ(touches.TotalTouchCount(), 3);
  EXPECT_EQ(touches.NumTouchesThisPlay(), 0);
  EXPECT_EQ(items.Qt(), 20);
  EXPECT_EQ(items.ConsumeQt, 0);
  // The use over all plays is back at its starting 6, not at 12 and not at 0.
  EXPECT_EQ(items.TotalUsage, 6);
}

TEST(TouchGameCounts, TheGateSkipsOnAFreshPressAfterTheFrameThatArmedIt) {
  CancelGate gate;
  gate.Update(true);
  EXPECT_FALSE(gate.Canceled());  // Not armed.

  gate.SetCancelable(true, true);
  gate.Update(true);  // The press that armed it is still down.
  EXPECT_FALSE(gate.Canceled());
  gate.Update(false);
  // Up and then down again makes a fresh press, which the armed gate takes as a cancel.
  gate.Update(true);
  EXPECT_TRUE(gate.Canceled());
  gate.Update(false);
  EXPECT_TRUE(gate.Canceled());  // Once canceled, it stays so until cleared.
  gate.Clear();                  // Between two steps: the next press skips the next one.
  EXPECT_FALSE(gate.Canceled());
  gate.Update(false);
  gate.Update(true);
  EXPECT_TRUE(gate.Canceled());
  // Disarming also drops a cancel that was already made, so it cannot leak into a later step.
  gate.SetCancelable(false, false);
  EXPECT_FALSE(gate.Canceled());
}

TEST(TouchGameCounts, AFallingCountRunsDownAndARisingOneJumps) {
  using Counts = std::vector<int>;
  EXPECT_EQ(CollectItemStatusView::CountDown(100, 97), (Counts{97}));
  // The values to show one after another, without the starting one: 100 to 90 goes down by 4, 4
  // and then 2, so the last step lands on the target and never below it.
  EXPECT_EQ(CollectItemStatusView::CountDown(100, 90), (Counts{96, 92, 90}));
  // A start of -1 is below the target and is shown at once, without counting.
  EXPECT_EQ(CollectItemStatusView::CountDown(-1, 50), (Counts{50}));
  EXPECT_EQ(CollectItemStatusView::CountDown(10, 20), (Counts{20}));
  // With no change there is nothing to show, so the list is empty.
  EXPECT_EQ(CollectItemStatusView::CountDown(7, 7), (Counts{}));
}

TEST(TouchGameMarkers, ThePulseFollowsItsCurveAndItsKnee) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const MinMax alpha{.Min = 0.5f, .Max = 1, .LowerClamp = 0, .HigherClamp = 1};
  // The curve is a sine between Min and Max: the middle, (0.5 + 1) / 2 = 0.75, at 0, the top at a
  // quarter turn and the bottom at three quarters.
  EXPECT_FLOAT_EQ(alpha.DiodeClip(0), 0.75f);
  EXPECT_FLOAT_EQ(alpha.DiodeClip(kPi / 2), 1);
  EXPECT_FLOAT_EQ(alpha.DiodeClip(3 * kPi / 2), 0.5f);
  const MinMax size{.Min = 0.8f, .Max = 1.2f, .LowerClamp = 0, .HigherClamp = 1};
  // The middle of 0.8 and 1.2 is 1, yet 0.96 is expected: the rounded curve bends before it
  // reaches the upper clamp. At the peak the 1.2 is held at 1.
  EXPECT_FLOAT_EQ(size.DiodeClipAndRoundOff(0), 0.96f);
  EXPECT_FLOAT_EQ(size.DiodeClipAndRoundOff(kPi / 2), 1);
}

TEST(TouchGameStage, TheVoicesOfEveryTouchAndOfTheBulkTouchAreLoadedOnce) {
  const Stage stage(ParseObject(R"({
    "pattern_list": [
      {"touch_count": 1, "effect_se_sheet": "BUILDIN_SE", "voice_sheet": "VOICE_EVENT"},
      {"touch_count": 2, "effect_se_sheet": "", "voice_sheet": "VOICE_EVENT"}],
    "bulk_touch": {"effect_se_sheet": "SE_BULK", "voice_sheet": "VOICE_EVENT_2"}})"));
  // BUILDIN_SE and the empty sheet name are left out, and VOICE_EVENT appears once although both
  // patterns name it. The order is that of the patterns, with the bulk touch last.
  EXPECT_EQ(TouchGameLoadVoicesService::GetVoiceSheets(stage),
            (std::vector<std::string>{"VOICE_EVENT", "SE_BULK", "VOICE_EVENT_2"}));
  // Touch counts run from 1: before the first touch no pattern applies.
  EXPECT_FALSE(stage.GetPatternByRemainCount(2));
  // With two patterns, one touch remaining means that the first was just made, and none remaining
  // means the second: 2 - 1 = 1 and 2 - 0 = 2.
  EXPECT_EQ(stage.GetPatternByRemainCount(1)->touch_count, 1);
  EXPECT_EQ(stage.GetPatternByRemainCount(0)->touch_count, 2);
}

// The two numbers set where the open-ended bonus starts: 60 + 20 = 80 items with the defaults.
std::shared_ptr<const events::ItemEvent> MakeEvent(int overflowCount = 60, int step = 20) {
  // Each bonus sits one level down, under a key that the tests do not use. The code doubles as the
  // title.
  const auto bonus = [](std::string code, std::string group, int order, std::string item) {
    return JsonObject{
        {"x", JsonObject{{"bonus_cd", code},
                         {"bonus_group_type", group},
                         {"order_no", order},
                         {"title", code},
                         {"present_list",
                          JsonArray{JsonObject{{"type", "item"}, {"present_cd", item}}}}}}};
  };
  // The count is in items, not touches. A row with the overflow flag has a count of 0 and takes
  // its start from the event instead.
  const auto collection = [](std::string code, int count, int overflow, std::string item) {
    return JsonObject{
        {"collect_bonus_cd", code},
        {"collect_item_count", count},
        {"over_flow_flg", overflow},
        {"present_list", JsonArray{JsonObject{{"type", "item"}, {"present_cd", item}}}}};
  };
  // The order numbers are not in list order, so sorting shows in the results. Two rows share the
  // code "shared", because one code may stand for several rewards.
  const JsonObject bonusList{
      {"bonus", JsonArray{bonus("late", "collection", 2, "p_late"),
                          bonus("early", "collection", 1, "p_early"),
                          bonus("touch", "collection", 0, "p_touch"),
                          bonus("chara", "touch_chara_clear", 0, "p_chara"),
                          bonus("all", "touch_all_chara_clear", 0, "p_all")}},
      {"collection_bonus",
       JsonArray{collection("c6", 6, 0, "p_c6"), collection("shared", 10, 0, "p_s1"),
                 collection("shared", 20, 0, "p_s2"), collection("more", 0, 1, "p_more")}}};
  return std::make_shared<events::ItemEvent>(
      JsonObject{{"bonus_list", bonusList},
                 {"collect_item_overflow_count", overflowCount},
                 {"collect_item_coefficient", step}},
      events::kCollectKit);
}

// Reduces rewards to their present codes, so that a whole sequence can be compared at once.
std::vector<std::string> PresentsOf(const std::vector<BonusItem>& items) {
  std::vector<std::string> presents;
  for (const BonusItem& item : items) presents.push_back(item.Item.present_cd);
  return presents;
}

using Presents = std::vector<std::string>;

TEST_F(TouchGameTest, AClearShowsBonusesThenTouchBonusesThenCollectionsThenTheClears) {
  BonusItemContainer container(MakeEvent(), 2);
  // "unknown" matches no bonus and is dropped without disturbing the others.
  container.Add(ParseObject(R"({"collect_modal": {
    "collection_bonus_list": [{"collect_bonus_cd": "shared"}],
    "bonus_list": [{"bonus_cd": "late"}, {"bonus_cd": "early"}, {"bonus_cd": "chara"},
                   {"bonus_cd": "unknown"}],
    "touch_bonus": [{"bonus_cd": "touch", "touch_bonus_cd": "r_1"}, {"bonus_cd": "all"}]}})"));
  // Responses add up: "early" arrives again and is shown twice.
  container.Add(ParseObject(R"({"collect_modal": {"bonus_list": [{"bonus_cd": "early"}]}})"));
  // A collect_modal that is not an object adds nothing.
  container.Add(ParseObject(R"({"collect_modal": 3})"));
  // Sorting stays within a kind: "touch" has order 0 but still follows "late" with 2, because it
  // came as a touch bonus. The single code "shared" brings both of its rewards.
  EXPECT_EQ(PresentsOf(container.GetNormalBonuses()),
            (Presents{"p_early", "p_early", "p_late", "p_touch", "p_s1", "p_s2"}));
  // The group type decides what is a clear bonus, not the list it came in: "all" arrived among the
  // touch bonuses.
  EXPECT_EQ(PresentsOf(container.GetClearBonuses()), (Presents{"p_chara", "p_all"}));
  container.Clear();
  EXPECT_TRUE(container.IsEmpty());
}

TEST_F(TouchGameTest, ACollectionBonusIsTitledByTheTouchesThatItStandsFor) {
  struct Case {
    std::string code;
    int unit;
    std::string title;
  };
  // c6 stands for 6 items, which are 6 / 2 = 3 touches. The open-ended one starts at 60 + 20 = 80
  // items, which are 40 touches at a unit of 2; with a unit of 0 the 80 is written undivided.
  for (const Case& c :
       {Case{"c6", 2, "累計觸碰 3 次的獎勵"}, Case{"more", 2, "累計觸碰 40 次以後的獎勵"},
        Case{"more", 0, "累計觸碰 80 次以後的獎勵"}}) {
    BonusItemContainer container(MakeEvent(), c.unit);
    container.Add(JsonObject{
        {"collect_modal", JsonObject{{"collection_bonus_list",
                                      JsonArray{JsonObject{{"collect_bonus_cd", c.code}}}}}}});
    const std::vector<BonusItem> items = container.EnumerateCollectionBonus();
    ASSERT_EQ(items.size(), 1u) << c.code;
    EXPECT_EQ(items[0].Title, c.title) << c.code << " " << c.unit;
  }
  // A vote names its own use and unit, and counts its votes as they stand.
  BonusItemContainer vote(MakeEvent(), 2, kElectBonusLists, {"投", "票"});
  vote.Add(ParseObject(R"({"collect_modal": {"collection_bonus_list": [
    {"collect_bonus_cd": "c6"}, {"collect_bonus_cd": "more"}]}})"));
  const std::vector<BonusItem> items = vote.EnumerateCollectionBonus();
  ASSERT_EQ(items.size(), 2u);
  // The unit of 2 is given here too, yet 6 and 80 stay as they are.
  EXPECT_EQ(items[0].Title, "累計投出 6 票的獎勵");
  EXPECT_EQ(items[1].Title, "累計投出 80 票以後的獎勵");
}

TEST_F(TouchGameTest, OnlyLiveMarkersAreCountedAndRemoved) {
  // The markup's CanvasGroup and root are handed to the controller by reference, and the markers
  // are placed under the root.
  const Ref<GameObject> root = Build(R"(
    <Object size="750 1334">
      <CanvasGroup attach="true"/>
      <TouchMarkerController _touchObjectPrefab="Prefabs/TouchGame/TouchMarker" _canvasGroup="#."
                             _markersRoot="#Root"/>
      <Object id="Root" size="750 1334"/>
    </Object>)");
  const Ref<TouchMarkerController> markers = root->GetComponent<TouchMarkerController>();
  const auto place = [](float x) { return Stage::Marker(JsonObject{{"x", x}, {"y", 0}}); };
  // Three places for five touches: three markers.
  markers->CreateMarkers({place(-200), place(0), place(200)}, 5);
  Step();
  ASSERT_EQ(markers->LiveMarkers().size(), 3u);
  EXPECT_EQ(markers->NumMarkers(), 3);

  markers->Remove(markers->LiveMarkers().front());  // Fading from now on.
  EXPECT_EQ(markers->NumMarkers(), 2);
  // A bulk touch of five finds the two live ones and leaves none to count, not minus three.
  markers->Remove(5, false);
  EXPECT_EQ(markers->NumMarkers(), 0);
  EXPECT_TRUE(markers->LiveMarkers().empty());
  // Restoring brings back live markers after a refused touch, even when none were left to count.
  markers->RestoreMarkers(2);
  Step();
  EXPECT_EQ(markers->LiveMarkers().size(), 2u);
}

}  // namespace
}  // namespace meridian::collect_event::touch_game

namespace meridian::collect_event::touch_game {
namespace {

/// Rewards known at once, without masters.
class FixedRewards : public BonusRewardSource {
 public:
  InitStatus GetInitStatus() const override { return InitStatus::Done; }
  // Ends at once without a picture, so the reward dialog never waits for an image here.
  Routine LoadItemThumbnail(Ref<Image>, events::BonusItem) override { co_return; }
  std::string GetDisplayPresentName(const events::BonusItem& item) const override {
    // The present code serves as the name, so the tests can tell from the text which reward is
    // showing.
    return item.present_cd;
  }
  int GetPresentCharmParameter(const events::BonusItem&) const override { return charm; }

  // Set by a test before the view is shown; the view reads it through the method above.
  int charm = 0;
};

// The markup below names this class as an element, next to the reward controller that reaches it
// as its _bonusDataLoader.
MERIDIAN_COMPONENT(FixedRewards);

// All three dialogs share one ForemostCanvas, so one that is still closing can be in another's
// way. The order in Buttons gives the index that the handlers receive: in the quit dialog 0 is No
// and 1 is Yes.
constexpr char kDialogs[] = R"(
  <Object>
    <Include id="Canvas" template="Prefabs/ForemostCanvas">
      <Modal id="Quit" style="dialog" Buttons="#No #Yes">
        <ConfirmQuitModalController _foremostCanvasController="#Canvas" _modal="#."
                                    _touchCountText="#Made" _totalTouchCount="#Total"/>
        <Text id="Made" style="body"/>
        <Text id="Total" style="body"/>
        <Button id="No" slot="buttons" style="cancel"/>
        <Button id="Yes" slot="buttons" style="ok"/>
      </Modal>
      <Modal id="Reward" style="dialog" Buttons="#Ok">
        <FixedRewards/>
        <TouchGameRewardModalController _foremostCanvasController="#Canvas" _modal="#."
            _bonusTitle="#Title" _bonusItemName="#Name" _bonusItemParamView="#Value"
            _thumbnailImage="#Picture" _bonusDataLoader="#."/>
        <Text id="Title" style="body"/>
        <Text id="Name" style="body"/>
        <Image id="Picture" sprite="Theme/white" size="100 100"/>
        <Object id="Value">
          <BonusItemParameterView _avatarParamBase="#Avatar" _avatarParam="#Avatar"
                                  _cardParamBase="#Card" _cardParam="#Card"/>
          <Text id="Avatar" style="body"/>
          <Text id="Card" style="body"/>
        </Object>
        <Button id="Ok" slot="buttons" style="ok"/>
      </Modal>
      <Modal id="Result" style="dialog" Buttons="#Back">
        <TouchGameResultModalController _foremostCanvasController="#Canvas" _modal="#."
            _title="#Lead" _changeTitle="#Held" _before="#Before" _after="#After"
            _overallTouchCount="#Touches"/>
        <Text id="Lead" style="body"/>
        <Text id="Held" style="body"/>
        <Text id="Before" style="body"/>
        <Text id="After" style="body"/>
        <Text id="Touches" style="body"/>
        <Button id="Back" slot="buttons" style="ok"/>
      </Modal>
    </Include>
  </Object>)";

TEST_F(TouchGameTest, TheQuitDialogLeavesOnceAndTheRewardsShowOverAnotherDialog) {
  const Ref<GameObject> root = Build(kDialogs);
  const auto quit = root->FindDescendant("Quit")->GetComponent<ConfirmQuitModalController>();
  int leaves = 0;
  quit->OnSelectQuit.AddListener(Owner::App(), [&leaves] { ++leaves; });
  quit->Show(2, 7);
  Step(10);
  const Ref<Modal> quitModal = root->FindDescendant("Quit")->GetComponent<Modal>();
  // Index 1 is Yes. It is sent twice, as a double tap would send it, and must leave once.
  quit->ModalButtonHandler(quitModal, 1);
  quit->ModalButtonHandler(quitModal, 1);
  EXPECT_EQ(leaves, 1);

  // The quit dialog is still fading out, so the canvas is busy: the rewards show all the same.
  const auto rewards =
      root->FindDescendant("Reward")->GetComponent<TouchGameRewardModalController>();
  const Ref<Modal> rewardModal = root->FindDescendant("Reward")->GetComponent<Modal>();
  events::BonusItem first;
  first.present_cd = "gold_500";
  events::BonusItem second;
  second.present_cd = "gem_30";
  // Hosted by the canvas, as a task hosts it: the dialog's own object is hidden.
  const auto host = root->GetComponentInChildren<ForemostCanvasController>();
  // The handle is kept because the routine runs until the last reward is confirmed, and its end is
  // checked below.
  const RoutineHandle showing =
      host->StartRoutine(rewards->Show({{first, "3 次"}, {second, "5 次"}}));
  Step();
  // An assert, since the checks that follow mean nothing if the dialog has not opened.
  ASSERT_TRUE(rewardModal->IsShowing());
  EXPECT_EQ(root->FindDescendant("Name")->GetComponent<Text>()->GetText(), "gold_500");
  // Confirming the first reward puts the second into the same dialog, which stays open in between.
  rewards->HandleModalButtons(rewardModal, 0);
  Step();
  EXPECT_EQ(root->FindDescendant("Name")->GetComponent<Text>()->GetText(), "gem_30");
  rewards->HandleModalButtons(rewardModal, 0);
  // The routine's end and the dialog's disappearance are waited for separately, as they need not
  // fall in the same frame.
  ASSERT_TRUE(StepUntil([&] { return !showing.IsRunning(); }));
  ASSERT_TRUE(StepUntil([&] { return !rewardModal->IsShowing(); }));
}

// The result's change row and a card's charm write plain digits, however large.
TEST_F(TouchGameTest, TheResultsCountsAndACardsCharmArePlainDigits) {
  const Ref<GameObject> root = Build(kDialogs);
  const auto text = [&root](const char* name) {
    return root->FindDescendant(name)->GetComponent<Text>()->GetText();
  };
  TouchGameCollectItemData items(2);
  items.SetQt(1205);
  // Three touches at 2 items each take 6, so 1205 becomes 1199. The dialog is given the items
  // after this spending and still has to show the 1205 from before it.
  items.Consume(items.GetRequiredForTouch(3));
  root->FindDescendant("Result")->GetComponent<TouchGameResultModalController>()->Show("{0}", items,
                                                                                       3, 1200);
  // Both numbers are above a thousand, so a separator between thousands would show up here.
  EXPECT_EQ(text("Before"), "1205");
  EXPECT_EQ(text("After"), "1199");

  const auto charms = root->FindDescendant("Reward")->GetComponent<FixedRewards>();
  charms->charm = 1500;
  const auto view = root->FindDescendant("Value")->GetComponent<BonusItemParameterView>();
  events::BonusItem card;
  // The type decides which text of the view is filled; a card uses the card's text and not the
  // avatar's.
  card.item_type = events::BonusItem::ItemType::Card;
  view->Show(*charms, card);
  EXPECT_EQ(text("Card"), "1500");
}

TEST_F(TouchGameTest, NoRewardsEndAtOnceAndShowNothing) {
  const Ref<GameObject> root = Build(kDialogs);
  const auto rewards =
      root->FindDescendant("Reward")->GetComponent<TouchGameRewardModalController>();
  const auto host = root->GetComponentInChildren<ForemostCanvasController>();
  // An empty list must not open the dialog and wait for a button that nobody can press.
  const RoutineHandle showing = host->StartRoutine(rewards->Show({}));
  Step();
  EXPECT_FALSE(showing.IsRunning());
  // The dialog's object was never switched on, so nothing flashes up for a frame.
  EXPECT_FALSE(root->FindDescendant("Reward")->IsActive());
}

}  // namespace
}  // namespace meridian::collect_event::touch_game
