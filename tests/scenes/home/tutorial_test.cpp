#include "platform/scene/preferences.h"
#include "scenes/home/tutorials/tutorial_avatar_prince_controller.h"
#include "tests/support/core_test.h"

namespace meridian::tutorial {
namespace {

using Tutorial = TutorialControllerBase;

class TutorialTest : public CoreTest {
 protected:
  static std::string LocalFlags() { return Service<Preferences>().GetString("key_name_list"); }

  /// Opens a tutorial that the server knows as read.
  void OpenRead(Tutorial::Type type, const std::string& flag) {
    CallUser("tutorial/savefirstuse", {{"key_name", JsonArray{flag}}});
    bool closed = false;
    const auto overlay = Tutorial::Open(RequireTemplate("Prefabs/Tutorial/StoryList"), type,
                                        {Owner::App(), [&] { closed = true; }});
    ASSERT_TRUE(StepUntil([&] { return !overlay; }));
    EXPECT_TRUE(closed);
  }
};

TEST_F(TutorialTest, WhatTheServerKnowsClosesUnseenAndIsKeptOnceExceptTheTakeOver) {
  EXPECT_FALSE(Tutorial::ExistsSavedFlag(Tutorial::Type::StoryList));
  Service<Preferences>().SetString("key_name_list", ",friendFlg,,");
  EXPECT_TRUE(Tutorial::ExistsSavedFlag(Tutorial::Type::Friend));

  OpenRead(Tutorial::Type::AvatarRoom, "avatarRoomFlg_2");
  OpenRead(Tutorial::Type::AvatarRoom, "avatarRoomFlg_2");
  OpenRead(Tutorial::Type::MypageTakeover, "mypageTakeoverFlg");
  EXPECT_EQ(LocalFlags(), "friendFlg,avatarRoomFlg_2");
}

TEST_F(TutorialTest, TheAvatarPartnerIsSavedBeforeTheFlag) {
  const auto root = Build(R"(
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
  const auto prince = root->GetComponent<TutorialAvatarPrinceController>();
  std::string savedCode;
  Callback<> finishSaving;
  prince->SetSaveAvatar([&](std::string code, Callback<> onSaved) {
    savedCode = code;
    finishSaving = onSaved;
    return Routine();
  });
  prince->ForceOpenModal(Tutorial::Type::AvatarPrince, {}, true);
  ASSERT_TRUE(StepUntil([&] { return prince->IsVisible(); }));
  EXPECT_FALSE(root->FindDescendant("Ok")->GetComponent<Button>()->IsInteractable());

  prince->OnCharaButton(3);
  EXPECT_FALSE(Shown("Mark1"));
  EXPECT_TRUE(Shown("Mark3"));
  EXPECT_EQ(TextOf(Shown("Name")), "緹歐 Theo");
  Press(Shown("Ok"));
  EXPECT_EQ(savedCode, "3");
  EXPECT_EQ(CallUser("tutorial/getfirstuse")["key_name_list"], Json(JsonArray()));
  finishSaving();
  ASSERT_TRUE(StepUntil([] { return LocalFlags() == "avatarPrinceFlg"; }));
}

}  // namespace
}  // namespace meridian::tutorial
