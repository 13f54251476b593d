/*
 * Drives the announcement on simulated time through staying, fading and hiding, and reads its
 * state from the object's activity and the alpha of its CanvasGroup.
 */
#include <gtest/gtest.h>

#include "events/vote/vote_ranking.h"
#include "platform/graphics/canvas_group.h"
#include "tests/support/engine_test.h"

namespace meridian::elect_event {
namespace {

using ElectRankingAnnounce = EngineTest;

TEST_F(ElectRankingAnnounce, ItStaysThreeSecondsFadesOutAndEachShowingStartsItAgain) {
  const Ref<GameObject> announce =
      Build(R"(<Object active="false"><ElectEventRankingRouteSelectAnnounce/></Object>)");
  const auto shown = announce->GetComponent<ElectEventRankingRouteSelectAnnounce>();
  const auto alpha = [&] { return announce->GetComponent<CanvasGroup>()->GetAlpha(); };
  shown->Show();
  Advance(2.9f);
  EXPECT_TRUE(announce->IsActiveInHierarchy());
  EXPECT_FLOAT_EQ(alpha(), 1);
  // Shown again before it fades, it stays its full time once more.
  shown->Show();
  // This makes 5.8 seconds since the first Show, so the object would be gone by now had the second
  // one not restarted the count.
  Advance(2.9f);
  EXPECT_TRUE(announce->IsActiveInHierarchy());
  // 2.9 + 0.25 = 3.15 seconds lands inside the fade; 0.3 more ends it.
  Advance(0.25f);
  EXPECT_GT(alpha(), 0);
  EXPECT_LT(alpha(), 1);
  Advance(0.3f);
  EXPECT_FALSE(announce->IsActiveInHierarchy());
  shown->Show();
  EXPECT_TRUE(announce->IsActiveInHierarchy());
  // The fade left the alpha low, so Show has to restore it.
  EXPECT_FLOAT_EQ(alpha(), 1);
  shown->Hide();
  EXPECT_FALSE(announce->IsActiveInHierarchy());
}

}  // namespace
}  // namespace meridian::elect_event
