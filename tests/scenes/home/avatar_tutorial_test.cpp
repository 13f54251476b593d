/*
 * Opens the keeper choice as a forced overlay, picks the second keeper and checks what is saved.
 * Two saves are kept apart: the keeper goes to a callback that the fixture supplies, and the
 * first-use flag goes out as a user action that can be counted. Both tests share the steps
 * ForceOpen and ChooseSecondKeeper, in that order, and differ in whether the flag was saved
 * beforehand.
 */
#include "scenes/home/tutorials/tutorial_avatar_prince_controller.h"
#include "tests/support/core_test.h"

namespace meridian::tutorial {
namespace {

using Tutorial = TutorialAvatarPrinceController;

class AvatarTutorialTest : public CoreTest {
 protected:
  void ForceOpen() {
    // The callback is set before the overlay opens, so that the choice is recorded in savedCode
    // when it is confirmed.
    overlay->SetSaveAvatar([this](std::string code, Callback<> done) { return Save(code, done); });
    overlay->ForceOpenModal(Tutorial::Type::AvatarPrince, {}, true);
    Await(WaitUntilReady());
    EXPECT_TRUE(overlay->IsVisible());
    Step(30);
  }

  void ChooseSecondKeeper() {
    const Ref<Button> confirm = Shown("Confirm")->GetComponent<Button>();
    // Nothing may be chosen at the start: confirming is disabled and neither mark shows until a
    // keeper is picked.
    EXPECT_FALSE(confirm->IsInteractable() || Shown("Mark1") || Shown("Mark2"));
    // Keepers are counted from 1, so 2 lights the second image, Mark2, and is saved as the code
    // "2".
    overlay->OnCharaButton(2);
    EXPECT_TRUE(confirm->IsInteractable() && !Shown("Mark1") && Shown("Mark2"));
    EXPECT_TRUE(TextOf(Shown("Name")).starts_with("洛恩"));
    Press(Shown("Confirm"));
    // The save ends a frame after it starts, so the overlay needs further steps before the results
    // are checked.
    Step(30);
    EXPECT_EQ(savedCode, "2");
  }

  int CountSaves() { return std::ranges::count(GetSentActions(), "tutorial/savefirstuse"); }

 private:
  Routine WaitUntilReady() {
    co_await Until([this] { return overlay->IsReady(); });
  }

  // The code is taken by value because the routine is suspended between its start and the call of
  // done. Waiting one frame makes the overlay cope with a save that does not finish at once.
  Routine Save(std::string code, Callback<> done) {
    savedCode = std::move(code);
    co_await NextFrame();
    done();
  }

  std::string savedCode;
  // The order of the lists in the markup matters: Mark1 and Mark2 stand for keepers 1 and 2, and
  // the choice comes before the closing page.
  Ref<Tutorial> overlay = Build(R"(<Object>
      <TutorialAvatarPrinceController attach="true" _tutorialPrefabs="#Choice #Done"
          imagesSelected="#Mark1 #Mark2" textCharaName="#Name" buttonDetermine="#Confirm"/>
      <Canvas>
        <Object id="Choice">
          <Image id="Mark1"/><Image id="Mark2"/><Text id="Name"/>
          <Button id="Confirm" onClick="OnNextButton"/>
        </Object>
        <Object id="Done"/>
      </Canvas></Object>)")
                              ->GetComponent<Tutorial>();
};

TEST_F(AvatarTutorialTest, SavesTheChosenKeeperAndThenItsFlag) {
  ForceOpen();
  ChooseSecondKeeper();
  EXPECT_EQ(CountSaves(), 1);
  EXPECT_TRUE(Tutorial::ExistsSavedFlag(Tutorial::Type::AvatarPrince));
}

TEST_F(AvatarTutorialTest, WhenForcedOpenAgainSavesOnlyTheKeeper) {
  CallUser("tutorial/savefirstuse", {{"key_name", JsonArray{"avatarPrinceFlg"}}});
  // Counted after the flag is sent by hand, so that this call is part of the baseline and any
  // further one would come from the overlay.
  const int savesBefore = CountSaves();
  ForceOpen();
  ChooseSecondKeeper();
  EXPECT_EQ(CountSaves(), savesBefore);
}

}  // namespace
}  // namespace meridian::tutorial
