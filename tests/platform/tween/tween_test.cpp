/*
 * Tweens move one target object while the fixture advances the clock, and position, scale and a
 * count of callbacks are compared with the values worked out for that moment. Sequences, loops,
 * completion, killing and hiding are covered, as is whether a running tween lets the engine rest.
 * The easing curves are sampled by themselves, without an engine.
 */
#include "platform/tween/tween.h"

#include <cmath>
#include <utility>

#include "tests/support/engine_test.h"

namespace meridian {
namespace {

class Tweening : public EngineTest {
 protected:
  Tween MoveTo(float x, float seconds) {
    // Linear easing makes the position follow the time directly, which the expected values in
    // between rely on.
    return TweenAnchoredPosition(object, {x, 0}, seconds).SetEase(Ease::Linear);
  }
  float X() const { return object->GetAnchoredPosition().x; }
  Callback<> Count() {
    return {object, [this] { ++calls; }};
  }

  Ref<GameObject> object = GameObject::Create("Target");
  int calls = 0;
};

TEST_F(Tweening, ASequenceStartsEachPartFromWhereTheLastEnded) {
  // The move to 10 fills the first second with the scaling beside its first half. The callback
  // comes at 1, the pause lasts until 2 and the last move until 3. At 2.5 the target is halfway
  // from 10 to 30, at 20.
  const Tween sequence = Sequence(object)
                             .Append(MoveTo(10, 1))
                             .Join(TweenScale(object, Vec3(2), 0.5f))
                             .AppendCallback(Count())
                             .AppendInterval(1)
                             .Append(MoveTo(30, 1))
                             .OnComplete(Count());
  Advance(0.5f);
  EXPECT_NEAR(X(), 5, 0.01);
  EXPECT_EQ(object->GetLocalScale(), Vec3(2));
  Advance(2);
  EXPECT_NEAR(X(), 20, 0.01);
  EXPECT_EQ(calls, 1);

  sequence.Complete();
  Step();
  EXPECT_EQ(X(), 30);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(Tweening, ASequenceCompletedFromItsOwnCallbackStaysAtItsEnd) {
  const Sequence sequence(object);
  // The lambda holds a copy of the sequence, which acts on the same running tween. Complete() is
  // thus called while the sequence is being advanced, and that advance must neither pull the
  // target back nor complete it again.
  sequence.AppendCallback({object, [sequence] { sequence.Complete(); }})
      .Append(MoveTo(10, 1))
      .OnComplete(Count());
  Step(2);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, LoopsRestartOrSwingBack) {
  MoveTo(10, 1).SetLoops(2, LoopType::Yoyo).OnComplete(Count());
  Advance(1.2f);
  // 0.2 seconds into the way back: 10 - 2 = 8.
  EXPECT_NEAR(X(), 8, 0.01);
  Advance(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(calls, 1);

  const Tween endless =
      Sequence(object).Append(MoveTo(10, 1)).AppendCallback(Count()).SetLoops(Tween::kForever);
  Advance(2.2f);
  EXPECT_NEAR(X(), 2, 0.01);
  // One call is left from the first tween, and the two finished rounds add one each. The third
  // round is 0.2 seconds old, so the target is at 2.
  EXPECT_EQ(calls, 3);
  // Killing leaves the target where it is, unlike Complete(), which takes it to the end.
  endless.Kill();
  Advance(1);
  EXPECT_NEAR(X(), 2, 0.01);
}

TEST_F(Tweening, WhileTheObjectItIsShownWithIsHiddenATweenWaitsWithoutKeepingTheGameAwake) {
  const Ref<GameObject> page = GameObject::Create("Page");
  const double start = Time::Now();
  Sequence(object).Append(MoveTo(10, 1)).SetLoops(Tween::kForever).ShownWith(page);
  Advance(0.5f);
  const float shown = X();
  EXPECT_FALSE(engine->IsAtRest());

  page->SetActive(false);
  Advance(1.2f);
  EXPECT_EQ(X(), shown);
  EXPECT_TRUE(engine->IsAtRest());

  // Shown again, it stands where it would have stood had it never been hidden.
  page->SetActive(true);
  Step();
  EXPECT_FALSE(engine->IsAtRest());
  EXPECT_NEAR(X(), 10 * std::fmod(Time::Now() - start, 1.0), 0.01);
}

TEST_F(Tweening, ATweenStartedAfterTheTweensTurnInAFrameKeepsTheGameAwakeForTheNext) {
  Step(2);
  ASSERT_TRUE(engine->IsAtRest());
  // As from a clip's end, a layout or a routine at the end of the frame.
  bool start = true;
  engine->On(Phase::EndOfFrame).AddListener(object, [&] {
    // Starts one tween in the first frame alone. The returned handle is dropped, and the tween
    // runs all the same.
    if (std::exchange(start, false)) MoveTo(10, 1);
  });
  Step();
  EXPECT_FALSE(engine->IsAtRest());
  Step();
  EXPECT_GT(X(), 0);
}

TEST(Easing, EveryCurveIsContinuous) {
  for (const auto& [name, ease] : NamesOf(Ease{})) {
    for (int i = 0; i < 1000; ++i) {
      // Samples lie 0.001 apart, so a step of more than 0.02 means a jump or a slope steeper than
      // about 20.
      ASSERT_NEAR(Evaluate(ease, i / 1000.f), Evaluate(ease, (i + 1) / 1000.f), 0.02) << name;
    }
  }
}

}  // namespace
}  // namespace meridian
