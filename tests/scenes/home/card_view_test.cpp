#include "platform/animation/particle_system.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "scenes/home/card/my_page_card_view.h"
#include "scenes/home/my_page_scene.h"
#include "tests/support/core_test.h"
#include "ui/modal.h"

namespace meridian::home {
namespace {

using MyPageCardViewTest = CoreTest;

// The first card is shown under the cover that hides the change of screen, so that the fader's
// picture is not wanted only to be let go before the cover lifts.
TEST_F(MyPageCardViewTest, TheFirstCardIsShownWithoutAFade) {
  const auto view = Instantiate<MyPageCardView>("Prefabs/MyPageCardView");
  Await(view->Init(nullptr, CardInfo::MakeThree({}, {}), {}, 0));
  EXPECT_EQ(view->Object().FindDescendant("Fader")->GetComponent<CanvasGroup>()->GetAlpha(), 0);
  EXPECT_EQ(
      view->Object().FindDescendant("CardImage")->GetComponent<Image>()->GetSprite().GetName(),
      "NotPackageTextureCard:/card_default_02.jpg");
}

// The day's promotion, which greets the player, dims the whole home: the animated card under it
// holds still, and goes on from where it was once the dialog has gone.
TEST_F(MyPageCardViewTest, TheAnimatedCardHoldsStillUnderADialog) {
  server->Control("player after_tutorial");
  server->Control(R"(player set card_list {"left": "", "center": "1201", "right": "701"})");
  // The collect event's fever would be announced before the day's promotion.
  server->Control("server end fever rose_garden");
  MyPageScene::ChangeScene();
  ASSERT_TRUE(StepUntil([] { return Shown("RoundModal") && Shown("AnimatedCard", "Halo"); }));
  const Ref<GameObject> halo = Shown("AnimatedCard", "Halo");
  const Ref<ParticleSystem> petals =
      Shown("AnimatedCard")->GetComponentInChildren<ParticleSystem>();
  const auto turn = [&] { return halo->GetLocalEulerAngles().z; };
  const auto petal = [&] { return petals->GetMesh().GetVertices()[0].position; };

  Step();
  const float held = turn();
  const Vec2 petalHeld = petal();
  Step(30);
  EXPECT_EQ(turn(), held);
  EXPECT_EQ(petal(), petalHeld);

  Shown("RoundModal")->GetComponent<Modal>()->Close();
  ASSERT_TRUE(StepUntil([] { return !Shown("RoundModal"); }));
  Step();
  // A whole turn takes 96 s.
  EXPECT_LT(turn(), held);
  EXPECT_GT(turn(), held - 1);
  EXPECT_NE(petal(), petalHeld);
}

}  // namespace
}  // namespace meridian::home
