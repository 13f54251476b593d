/*
 * Drives the avatar room's interactive parts with real scene objects: moving a thing by tapping,
 * reading the saved outfits, putting one on, and the dialog shown after a change. Each fixture
 * builds a small scene from markup, lets frames pass with Step or StepUntil, and then calls
 * handlers directly in place of real input. The outfit screen also needs the test server, because
 * it loads its list before a test can begin. Refs are tested as booleans to see whether an object
 * still exists.
 */
#include <gmock/gmock.h>

#include "platform/controls/button.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/canvas_group.h"
#include "platform/input/box_collider.h"
#include "platform/input/pointer_handlers.h"
#include "platform/text/text.h"
#include "scenes/avatar/figure/avatar_controller.h"
#include "scenes/avatar/figure/room_avartar_controller.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/models/outfit_list.h"
#include "scenes/avatar/screens/avatar_load_scene_controller.h"
#include "scenes/avatar/screens/finish_change_avatar_dialog_controller.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"
#include "tests/support/expected_errors.h"
#include "tests/support/server_test.h"
#include "ui/foremost_canvas_controller.h"

namespace meridian::avatar {
namespace {

/// A room's touch area over a button panel, with a thing to move.
class RoomTouchTest : public EngineTest {
 protected:
  void SetUp() override {
    root = Build(R"(<Object>
      <Camera id="Eye"/>
      <Object id="Area" size="750 1334">
        <BoxCollider2D/>
        <RoomAvartarController _uiCamera="#Eye" _untouchableRect="#Panel"/>
      </Object>
      <Object id="Panel" size="750 300" y="-500"/>
      <Object id="Thing" z="7"><BoxCollider2D size="100 100"/></Object>
    </Object>)");
    Step();
    mover = root->Find("Area")->GetComponent<RoomAvartarController>();
    thing = root->Find("Thing");
    camera = root->Find("Eye")->GetComponent<Camera>();
    // The controller moves only the thing it has been given, so without this call a tap would have
    // nothing to act on.
    mover->SetRoomItem(thing);
  }

  /// Whether a press at `from` and a release at `to` moved the thing to `to`.
  bool Moves(Vec2 from, Vec2 to) {
    // Each call starts again from the origin, so a move made by an earlier call cannot pass for a
    // new one.
    thing->SetWorldPosition({0, 0, 7});
    mover->OnPress(PointerEvent{from, {}, from});
    // The release still carries the press point as its third value, so the handler is given both
    // ends of the gesture.
    mover->OnRelease(PointerEvent{to, {}, from});
    const Vec3 at = thing->GetWorldPosition();
    EXPECT_EQ(at.z, 7) << "the thing keeps its depth";
    const Vec3 target = camera->ScreenToWorldPoint(to);
    // The target must lie more than one unit from the origin, where the thing starts; otherwise a
    // thing that never moved could count as moved.
    return glm::distance(Vec2(at), Vec2(target)) < 0.01f && glm::length(Vec2(target)) > 1;
  }

  Ref<GameObject> root;
  Ref<RoomAvartarController> mover;
  Ref<GameObject> thing;
  Ref<Camera> camera;
};

TEST_F(RoomTouchTest, OnlyATapAboveThePanelMovesAThingThatCanMove) {
  const Vec2 room{200, 900};
  // The limit lies between 14 and 15 pixels of straight distance. The slanted case shows that the
  // axes are not judged separately: 9 and 12 are each below 15, but the root of 81 + 144 is
  // exactly 15.
  EXPECT_TRUE(Moves(room, room + Vec2(14, 0)));
  EXPECT_FALSE(Moves(room, room + Vec2(15, 0)));
  EXPECT_FALSE(Moves(room, room + Vec2(9, 12))) << "15 pixels away, on a slant";
  EXPECT_FALSE(Moves({200, 200}, {205, 200})) << "a press on the button panel";
  EXPECT_TRUE(Moves({200, 400}, {205, 400})) << "just above it";

  // A thing with its collider switched off cannot be moved. It is switched on again so that the
  // last check depends only on the missing thing.
  thing->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_FALSE(Moves(room, room));
  thing->GetComponent<BoxCollider2D>()->SetEnabled(true);
  mover->SetRoomItem({});
  mover->OnPress(PointerEvent{room, {}, room});
  EXPECT_EQ(mover->CurrentMoveType(), RoomAvartarController::ActionType::kNone);
}

// Uses the plain engine fixture, because RoomTouchTest names a camera in its markup. No button
// panel is named here either, so the tap must also work without one.
TEST_F(EngineTest, TheRoomsTouchAreaSeesThroughTheMainCameraWhenItNamesNone) {
  const Ref<GameObject> room = Build(R"(<Object>
      <Camera name="Main Camera"/>
      <Object id="Area" size="750 1334">
        <BoxCollider2D/>
        <RoomAvartarController/>
      </Object>
      <Object id="Thing" z="7"><BoxCollider2D size="100 100"/></Object>
    </Object>)");
  Step();
  const Ref<RoomAvartarController> mover =
      room->Find("Area")->GetComponent<RoomAvartarController>();
  const Ref<GameObject> thing = room->Find("Thing");
  mover->SetRoomItem(thing);
  const Vec2 tap{200, 900};
  mover->OnPress(PointerEvent{tap, {}, tap});
  mover->OnRelease(PointerEvent{tap, {}, tap});
  const Vec3 target = room->Find("Main Camera")->GetComponent<Camera>()->ScreenToWorldPoint(tap);
  EXPECT_LT(glm::distance(Vec2(thing->GetWorldPosition()), Vec2(target)), 0.01f);
  // Guards the distance check above, which would prove nothing if the tap pointed at the place
  // where the thing already was.
  EXPECT_GT(glm::length(Vec2(target)), 1);
  EXPECT_EQ(thing->GetWorldPosition().z, 7);
}

TEST(OutfitList, ReadsWhatTheListSaysAndCountsOddValuesAsAbsent) {
  // Every odd value has the wrong JSON type rather than being missing: a string for saved_count
  // and for the second outfit's id, a number for its keeper, and an object where a list belongs.
  // Each must read as 0 or empty without losing the outfit itself.
  const auto data = Json::Parse(R"({"outfit_max": 12, "saved_count": "2", "outfit_list": [
      {"user_avatar_outfit_id": 4, "selected_chara": "3",
       "equip_avatar_list": [{"user_item_id": 9, "avatar_item_cd": "rav_03_003",
                              "coordinate": {"x": 1.5}}]},
      {"user_avatar_outfit_id": "7", "selected_chara": 5, "equip_avatar_list": {}}]})")
                        .Members();
  const OutfitList list(data);
  EXPECT_EQ(list.outfitMax, 12);
  EXPECT_EQ(list.savedCount, 0);
  ASSERT_EQ(list.outfitList.size(), 2u);
  EXPECT_EQ(list.outfitList[0].selectedChara, "3");
  ASSERT_EQ(list.outfitList[0].equipAvatarDictList.size(), 1u);
  // The worn items stay as raw JSON with their keys in order, so fields that the list does not
  // interpret survive.
  EXPECT_EQ(list.outfitList[0].equipAvatarDictList[0].Serialize(),
            R"({"user_item_id":9,"avatar_item_cd":"rav_03_003","coordinate":{"x":1.5}})");
  EXPECT_EQ(list.outfitList[1].userAvatarOutfitID, 0);
  EXPECT_EQ(list.outfitList[1].selectedChara, "");
  EXPECT_TRUE(list.outfitList[1].equipAvatarDictList.empty());
  // Find returns the address of the entry inside the list, not a copy, so the pointer is good only
  // as long as the list keeps that entry in place.
  EXPECT_EQ(list.Find(4), &list.outfitList[0]);
  EXPECT_EQ(list.Find(5), nullptr);
}

class OutfitScreenTest : public ServerTest {
 protected:
  void SetUp() override {
    // The player's state on the server is set before the screen is built, since the screen asks
    // for the outfits by itself once frames run.
    server->Control("player after_tutorial");
    screen = Build(R"(<Object>
      <AvatarApiLoadService/>
      <AvatarLoadSceneController _confirmModal="Prefabs/Outfit/ConfirmModal"
          _completeModal="Prefabs/Outfit/CompleteModal" _pagingViewController="#Outfits"/>
      <Object id="Outfits">
        <AvatarLoadPagingViewController _cellBase="Prefabs/Outfit/Cell" _cellParent="#Grid"/>
        <Object id="Grid"/>
      </Object>
    </Object>)");
    controller = screen->GetComponent<AvatarLoadSceneController>();
    // Waits until the list has arrived. If it never does, the fatal check in SetUp keeps the test
    // body from running on an empty screen.
    ASSERT_TRUE(StepUntil([&] { return controller->Outfits().has_value(); }));
  }

  Ref<GameObject> screen;
  Ref<AvatarLoadSceneController> controller;
};

TEST_F(OutfitScreenTest, AnOutfitThatTheListLacksIsNotPutOnAndSaysSo) {
  // Counted after SetUp, so the requests that loaded the list are not mistaken for ones sent by
  // ExecLoadAvatar.
  const size_t sent = GetSentActions().size();
  Await(controller->ExecLoadAvatar(42));
  EXPECT_EQ(GetSentActions().size(), sent) << "nothing is sent";
  // The dialog is looked for under the foremost canvas, because it is not placed inside the screen
  // that opened it.
  const Ref<GameObject> dialog =
      ForemostCanvasController::Instance()->Canvas->Object().FindDescendant("OutfitComplete");
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->IsActiveInHierarchy());
  EXPECT_THAT(dialog->FindDescendant("Title")->GetComponent<Text>()->GetText(),
              testing::Eq("無法換上"));
}

}  // namespace
}  // namespace meridian::avatar

namespace meridian::avatar {
namespace {

/// A voice that counts how often it was asked for; a named one never starts to play.
class CountingVoice : public FinishChangeAvatarVoicePlayer {
 public:
  void PrepareVoice() override { ++prepared; }
  std::string GetSoundName() override { return name; }
  std::string GetSerif() override { return "一句話"; }

  // Read anew whenever the sound name is asked for, so a test can change it between two plays of
  // the same voice.
  std::string name;
  int prepared = 0;
};

class FinishChangeDialogTest : public EngineTest {
 protected:
  void SetUp() override {
    services = Build(R"(<Object>
      <AvatarDataManager/>
      <PrefabsInstantiateService/>
      <Object id="Figure"><QuorlAvatarController/></Object>
    </Object>)");
    data = services->GetComponent<AvatarDataManager>();
    // With avatar_chara_cd at 1000 no partner is chosen, and the dialog falls back on chara_cd,
    // which is 7.
    data->SetUserStatus(
        shop::UserStatus::FromJson(JsonObject{{"chara_cd", "7"}, {"avatar_chara_cd", "1000"}}, 0));
    voice = std::make_shared<CountingVoice>();
  }

  // The test and the dialog share one voice object, which lets a test watch the counter and the
  // observation from outside.
  Ref<FinishChangeAvatarDialogController> Open() {
    return FinishChangeAvatarDialogController::Create(
        services->Find("Figure")->GetComponent<AvatarController>(), data, {},
        services->GetComponent<PrefabsInstantiateService>(), voice);
  }

  Ref<GameObject> services;
  Ref<AvatarDataManager> data;
  std::shared_ptr<CountingVoice> voice;
};

TEST_F(FinishChangeDialogTest, ShowsTheFigureForTheChosenKeeperAndIsReadyWhileItFadesIn) {
  const auto dialog = Open();
  ASSERT_TRUE(dialog);
  // A single frame is enough for the dialog to be ready but not for the fade to finish, and the
  // alpha check below relies on that gap.
  Step();
  EXPECT_TRUE(dialog->IsReady());
  const Ref<CanvasGroup> body = dialog->Object().Find("Body")->GetComponent<CanvasGroup>();
  EXPECT_LT(body->GetAlpha(), 1) << "ready before the fade has ended";
  EXPECT_EQ(dialog->CharaCode(), "7") << "her own keeper while no partner is chosen";
  // The next button belongs to mission mode, which this test never sets.
  EXPECT_FALSE(dialog->Object().FindDescendant("NextButton")->IsActiveInHierarchy());
  EXPECT_TRUE(dialog->Object().Find("Body/Stage/Figure")->GetChildren().size() == 1);
  EXPECT_EQ(voice->prepared, 1);
  EXPECT_FALSE(voice->IsObserving()) << "nothing to play ends the observation";

  voice->name = "VOICE_AVATAR/none";
  // The named sound does not exist, so playing it reports an error. The expectation has to be
  // registered before Play for the error not to fail the test.
  ExpectError("VOICE_AVATAR/none");
  voice->Play({}, *dialog);
  voice->Play({}, *dialog);
  Step();
  // Opening the dialog prepared the voice once and the first Play here makes it two; without the
  // guard the second Play would make it three.
  EXPECT_EQ(voice->prepared, 2) << "a second Play while one observes starts nothing";
  EXPECT_TRUE(voice->IsObserving());

  // Closing without a fade ends the observation within the call itself, before another frame runs.
  // The dialog object is checked only after the next Step.
  dialog->Close(false);
  EXPECT_FALSE(voice->IsObserving());
  Step();
  EXPECT_FALSE(dialog) << "closing at once leaves nothing for the next frame";
}

TEST_F(FinishChangeDialogTest, AMissionNamesTheKeeperAndGivesTheButtonsTheirActions) {
  const auto dialog = Open();
  ASSERT_TRUE(dialog);
  int nexts = 0;
  // Each action is paired with the dialog as its owner. The keeper "3" given here takes the place
  // of the 7 from the user status.
  dialog->SetMissionMode({dialog, [&] { ++nexts; }}, {dialog, [&] { dialog->Close(true); }}, "3");
  Step();
  EXPECT_EQ(dialog->CharaCode(), "3");
  Ref<Button> next = dialog->Object().FindDescendant("NextButton")->GetComponent<Button>();
  ASSERT_TRUE(next->Object().IsActiveInHierarchy());
  // Invoking the click event runs the handler directly, with no pointer or layout involved, so
  // visibility has to be checked separately above.
  next->OnClick.Invoke();
  EXPECT_EQ(nexts, 1);
  // This runs the second action, which closes with a fade. The dialog therefore outlives the next
  // frame and disappears only while StepUntil keeps stepping.
  dialog->Object().FindDescendant("CloseButton")->GetComponent<Button>()->OnClick.Invoke();
  Step();
  EXPECT_TRUE(dialog) << "a fading close keeps it a moment";
  ASSERT_TRUE(StepUntil([&] { return !dialog; }, 1));
}

}  // namespace
}  // namespace meridian::avatar
