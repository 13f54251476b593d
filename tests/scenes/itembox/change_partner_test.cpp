/*
 * Opens the partner screen by index for a player in a given state, and checks whether the detail
 * or the grid appears and that loading survives the screen being hidden.
 */
#include "scenes/itembox/partner/change_partner_controller.h"

#include "tests/support/core_test.h"

namespace meridian {
namespace {

class ChangePartnerTest : public CoreTest {
 protected:
  void Open(const std::string& player, int index) {
    server->Control("player " + player);
    ChangePartnerController::ChangeScene(index);
    // Either view ends the wait, but the grid counts only once input is unlocked, so a detail
    // still on its way is not mistaken for it.
    ASSERT_TRUE(StepUntil(
        [] { return Shown("DetailArea") || (Shown("Chara_1") && !EventSystem::IsLocked()); }));
  }
};

TEST_F(ChangePartnerTest, AnIndexPastTheEndOpensTheGrid) {
  Open("after_tutorial", 12);
  EXPECT_FALSE(Shown("DetailArea"));
}

TEST_F(ChangePartnerTest, TheTutorialIgnoresTheIndex) {
  Open("prologue_read", 2);
  EXPECT_FALSE(Shown("DetailArea"));
}

TEST_F(ChangePartnerTest, PicturesKeepLoadingWhileAStoryHidesTheScreen) {
  Open("after_tutorial", 11);
  // The detail has only just opened, so the last keeper's route map is still to come.
  const Ref<GameObject> screen = Shown("Screen");
  ASSERT_TRUE(Shown("DetailArea"));
  // Deactivating the screen while its pictures load must not strand the load: the input lock has
  // to be released afterwards, and the outline dialog has to open.
  screen->SetActive(false);
  Step();
  screen->SetActive(true);

  ASSERT_TRUE(StepUntil([] { return !EventSystem::IsLocked(); }));
  Press(Shown("OutlineButton"));
  ASSERT_TRUE(StepUntil([] { return bool(Shown("OutlineDialog")); }));
}

}  // namespace
}  // namespace meridian
