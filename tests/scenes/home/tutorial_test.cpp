/*
 * Checks how the flags of tutorials already seen pass between the server, the local preferences
 * and the screen. One group opens tutorials that the server already knows as read and looks at
 * what is then kept locally. The other walks through the choice of a keeper, with the saving of
 * the partner held open by the test, to see what is sent before and after it ends.
 */
#include "platform/scene/preferences.h"
#include "scenes/home/tutorials/tutorial_avatar_prince_controller.h"
#include "tests/support/core_test.h"

namespace meridian::tutorial {
namespace {

using Tutorial = TutorialControllerBase;

class TutorialTest : public CoreTest {
 protected:
  // The local flags are one text, joined by commas.
  static std::string LocalFlags() { return Service<Preferences>().GetString("key_name_list"); }

  /// Opens a tutorial that the server knows as read.
  void OpenRead(Tutorial::Type type, const std::string& flag) {
    // The server must know the flag before the tutorial opens, or the tutorial would have no
    // reason to close by itself.
    CallUser("tutorial/savefirstuse", {{"key_name", JsonArray{flag}}});
    bool closed = false;
    const auto overlay = Tutorial::Open(RequireTemplate("Prefabs/Tutorial/StoryList"), type,
                                        {Owner::App(), [&] { closed = true; }});
    // The reference turns empty once the overlay is destroyed; the callback is checked after that.
    ASSERT_TRUE(StepUntil([&] { return !overlay; }));
    EXPECT_TRUE(closed);
  }
};

TEST_F(TutorialTest, WhatTheServerKnowsClosesUnseenAndIsKeptOnceExceptTheTakeOver) {
  EXPECT_FALSE(Tutorial::ExistsSavedFlag(Tutorial::Type::StoryList));
  // Stray commas are put in on purpose: the flag between them must still be found, and the empty
  // entries are gone once the list is next written.
  Service<Preferences>().SetString("key_name_list", ",friendFlg,,");
  EXPECT_TRUE(Tutorial::ExistsSavedFlag(Tutorial::Type::Friend));

  OpenRead(Tutorial::Type::AvatarRoom, "avatarRoomFlg_2");
  OpenRead(Tutorial::Type::AvatarRoom, "avatarRoomFlg_2");
  OpenRead(Tutorial::Type::MypageTakeover, "mypageTakeoverFlg");
  // The room's flag was opened twice and is kept once; the take-over's flag is not kept locally at
  // all.
  EXPECT_EQ(LocalFlags(), "friendFlg,avatarRoomFlg_2");
}

// Replaces the saving of the avatar with a function that only notes the code and the callback. The
// save stays pending until a test calls finishSaving, so the state in between can be looked at.
class AvatarTutorialTest : public TutorialTest {
 protected:
  /// Forces the tutorial open, and goes through it with the third keeper.
  void ChooseKeeper() {
    const auto prince = root->GetComponent<TutorialAvatarPrinceController>();
    prince->SetSaveAvatar([this](std::string code, Callback<> onSaved) {
      savedCode = code;
      finishSaving = onSaved;
      return Routine();
    });
    prince->ForceOpenModal(Tutorial::Type::AvatarPrince, {}, true);
    ASSERT_TRUE(StepUntil([&] { return prince->IsReady(); }));
    EXPECT_TRUE(prince->IsVisible());
    // Until a keeper is chosen there is nothing to save, so the button stays disabled.
    EXPECT_FALSE(root->FindDescendant("Ok")->GetComponent<Button>()->IsInteractable());

    prince->OnCharaButton(3);
    EXPECT_FALSE(Shown("Mark1"));
    EXPECT_TRUE(Shown("Mark3"));
    EXPECT_EQ(TextOf(Shown("Name")), "緹歐 Theo");
    Press(Shown("Ok"));
    EXPECT_EQ(savedCode, "3");
  }

  std::string savedCode;
  Callback<> finishSaving;
  const Ref<GameObject> root = Build(R"(
      <TutorialAvatarPrinceController _tutorialPrefabs="#Choose #Done" textCharaName="#Name"
                                      imagesSelected="#Mark1 #Mark2 #Mark3" buttonDetermine="#Ok">
        <Canvas>
          <Object id="Choose">
            <Image id="Mark1"/><Image id="Mark2"/><Image id="Mark3"/>
            <Text id="Name"/><Button id="Ok" onClick="OnNextButton"/>
          </Object>
          <Object id="Done"/>
        </Canvas>
      </TutorialAvatarPrinceController>)");
};

TEST_F(AvatarTutorialTest, ThePartnerIsSavedBeforeTheFlag) {
  ChooseKeeper();
  // The partner's save is still pending here, and the server has no flag yet. Were the flag sent
  // first, a failed save would leave the tutorial marked as read without a partner.
  EXPECT_EQ(CallUser("tutorial/getfirstuse")["key_name_list"], Json(JsonArray()));
  finishSaving();
  ASSERT_TRUE(StepUntil([] { return LocalFlags() == "avatarPrinceFlg"; }));
}

TEST_F(AvatarTutorialTest, ForcedOpenAgainItSavesOnlyThePartner) {
  CallUser("tutorial/savefirstuse", {{"key_name", JsonArray{"avatarPrinceFlg"}}});
  ChooseKeeper();
  // Taken after the flag was planted and the keeper chosen, so that only what finishSaving sets
  // off could make a difference.
  const auto sentBefore = GetSentActions();
  finishSaving();
  Step(30);
  EXPECT_EQ(GetSentActions(), sentBefore);
}

}  // namespace
}  // namespace meridian::tutorial
