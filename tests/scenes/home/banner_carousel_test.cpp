#include "scenes/home/banners/banner.h"
#include "scenes/home/banners/my_page_cunstom_scroll_view.h"
#include "tests/support/core_test.h"

namespace meridian::home {
namespace {

using BannerCarouselTest = CoreTest;

// Between its turns the carousel lets the loop sleep until the next one, which then comes on time:
// counting frames, it would never turn while the loop slept.
TEST_F(BannerCarouselTest, TurnsOnTimeWhileTheLoopRests) {
  const auto carousel = Instantiate<MyPageCunstomScrollView>("Prefabs/EventBannerCarousel");
  carousel->SetScrollTimerMax(5);
  for (int i = 0; i < 3; ++i) carousel->MakeBannerObject(Banner(), carousel);
  carousel->Init({});
  const double start = Time::Now();
  Step(2);
  const float shown = carousel->GetHorizontalNormalizedPosition();
  ASSERT_TRUE(engine->IsAtRest());
  const std::optional<double> wake = engine->GetWakeTime();
  ASSERT_TRUE(wake);
  EXPECT_NEAR(*wake, start + 5, 0.1);

  // As a loop at rest does: the clock passes the time slept, and the next frame is an ordinary one.
  engine->PassTime(static_cast<float>(*wake - Time::Now()));
  Step();
  EXPECT_FALSE(engine->IsAtRest());
  Step(30);
  EXPECT_NE(carousel->GetHorizontalNormalizedPosition(), shown);
  EXPECT_TRUE(engine->IsAtRest());
}

}  // namespace
}  // namespace meridian::home
