/*
 * Checks the timer that turns elapsed time into progress from 0 to 1, the curves that map this
 * progress, and a value that switches after a delay.
 */
#include "foundation/easing.h"

#include "foundation/deferred_value.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

using EasingTest = EngineTest;

TEST_F(EasingTest, TheTimerClampsAndAZeroLengthEndsAtOnce) {
  DurationFunction timer(2);
  timer.Update(-1);
  timer.Update(0.5f);
  // The negative step counted as nothing, so progress is 0.5 / 2 = 0.25. The falling curve gives
  // about 0.854 there, and 2 + 4 * 0.854 = 5.414.
  EXPECT_NEAR(Easing::Interpolate(Easing::EaseDownCos(), 2.f, 6.f, timer), 5.414f, 1e-3);
  timer.Update(9);
  EXPECT_EQ(timer.Value, 1);

  DurationFunction instant(0);
  // Even a timer of no length needs one Update before it is finished.
  EXPECT_FALSE(instant.IsFinished());
  instant.Update(0);
  EXPECT_TRUE(instant.IsFinished());
}

TEST_F(EasingTest, CurvesRunInTheirDirections) {
  using namespace Easing;
  const struct {
    IEasingMap curve;
    float atQuarter;
    float atEnd;
  } cases[] = {
      {Cyclic(), 1, 0},         {EaseInSine(), 0.924f, 0},     {EaseOutSine(), 0.383f, 1},
      {EaseUpCos(), 0.146f, 1}, {EaseSemiCircle(), 0.707f, 0}, {EaseTriangle(0.25f), 1, 0}};
  for (const auto& [curve, atQuarter, atEnd] : cases) {
    EXPECT_NEAR(curve.Map(0.25f), atQuarter, 1e-3);
    EXPECT_NEAR(curve.Map(1), atEnd, 1e-3);
  }
  const CatmullRom<Vec3> path({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
  EXPECT_EQ(path.GetPoint(0.5f), Vec3(0.5f, 0, 0));
  EXPECT_EQ(path.GetPoint(1), Vec3(1, -1, 0));
}

TEST_F(EasingTest, ADeferredValueSwitchesOnceItsTimeHasRun) {
  DeferredValue gate(false, true);
  gate.Start(1.5f * kFrame);
  Step();
  // Each Update adds one frame's length: the first reaches 1 of 1.5 frames, the second 2, although
  // the engine stepped only once.
  gate.Update();
  EXPECT_FALSE(gate.Value());
  gate.Update();
  EXPECT_TRUE(gate.Value());
  gate.Clear();
  gate.Update();
  EXPECT_FALSE(gate.Value());
}

}  // namespace
}  // namespace meridian
