#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "scenes/home/card/my_page_card_view.h"
#include "tests/support/core_test.h"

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

}  // namespace
}  // namespace meridian::home
