/*
 * After a frame the loop may sleep if nothing needs the next one at once, and these cases check
 * what the engine answers then: IsAtRest(), and GetWakeTime() for the nearest timer. The host
 * component offers routines that wait in different ways, and a case starts one, runs frames and
 * compares the answers. Work begun late in a frame, time slept through and the text that names the
 * causes of a waking frame are checked on the same fixture.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/reactive/observable.h"
#include "platform/scene/game_object.h"
#include "platform/scene/unrest.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// An update that polls, as every update is taken to unless it says otherwise.
class Poller : public Component {
  void Update() override {}
};

/// An update that has nothing to do until input.
class Listener : public Component {
  void Update() override {}
  bool CanRest() override { return true; }
};

class Host : public Component {
 public:
  Routine AwaitFrames() {
    // Never ends by itself; it goes when its host is destroyed.
    for (;;) co_await NextFrame();
  }
  Routine AwaitFlag() {
    // Nothing tells the engine when the flag changes, so the condition has to be tried frame after
    // frame, and the loop can't rest meanwhile.
    co_await Until([this] { return flag; });
  }
  Routine AwaitSeconds(float seconds) {
    co_await Seconds(seconds);
    flag = true;
  }
  Routine AwaitCall() {
    // The callback that resumes the routine is kept in pending. Until someone calls it the routine
    // asks for no frame and sets no timer.
    co_await UntilCalled([this](Callback<> done) { pending = done; });
    flag = true;
  }

  Callback<> pending;
  bool flag = false;
};

class Rest : public EngineTest {
 protected:
  Rest() { host = GameObject::Create("Host")->AddComponent<Host>(); }

  /// Lets what the case started settle for two frames, then tells what the last one left.
  std::pair<bool, std::optional<double>> Settle() {
    Step(2);
    const std::optional<double> wake = engine->GetWakeTime();
    // The wake time is a point on the clock; it is returned as seconds from now, or empty when no
    // timer runs.
    return {engine->IsAtRest(), wake ? std::optional(*wake - Time::Now()) : std::nullopt};
  }

  Ref<Host> host;
};

TEST_F(Rest, OnlyWhatWaitsForInputOrATimerLetsTheLoopRest) {
  struct Case {
    std::string name;
    std::function<void(Ref<Host>)> start;
    bool atRest;
    std::optional<double> wakeIn;  // Seconds after the settled frame.
  };
  // Timers start before the two frames that Settle() runs, so that much of them has passed: a wait
  // of 5 seconds has 5 - 2 * kFrame left.
  const float frames = 2 * kFrame;
  const Case cases[] = {
      {"nothing", [](Ref<Host>) {}, true, std::nullopt},
      {"a routine awaiting the next frame",
       [](Ref<Host> host) { host->StartRoutine(host->AwaitFrames()); }, false, std::nullopt},
      {"a routine polling a flag", [](Ref<Host> host) { host->StartRoutine(host->AwaitFlag()); },
       false, std::nullopt},
      {"a routine awaiting seconds",
       [](Ref<Host> host) { host->StartRoutine(host->AwaitSeconds(5)); }, true, 5 - frames},
      {"a routine awaiting a call", [](Ref<Host> host) { host->StartRoutine(host->AwaitCall()); },
       true, std::nullopt},
      {"a tween", [](Ref<Host> host) { Tween::Run(host, 10, [](float) {}); }, false, std::nullopt},
      {"a subscriber to every update", [](Ref<Host> host) { EveryUpdate().Subscribe(host, [] {}); },
       false, std::nullopt},
      {"an interval", [](Ref<Host> host) { Interval(3).Subscribe(host, [] {}); }, true, 3 - frames},
      {"an update that polls", [](Ref<Host> host) { host->Object().AddComponent<Poller>(); }, false,
       std::nullopt},
      {"an update that waits for input",
       [](Ref<Host> host) { host->Object().AddComponent<Listener>(); }, true, std::nullopt},
      // Last, since it outlasts the host.
      {"a destruction later", [](Ref<Host>) { GameObject::Create("Doomed")->Destroy(4); }, true,
       4 - frames},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // What a case starts is bound to its host. Destroying the host and running a frame clears it
    // away, so that one case's poller or timer doesn't show up in the next.
    host->Object().Destroy();
    Step();
    host = GameObject::Create("Host")->AddComponent<Host>();
    each.start(host);
    const auto [atRest, wakeIn] = Settle();
    EXPECT_EQ(atRest, each.atRest);
    // Must stop the test on a mismatch, since the comparison below reads each.wakeIn whenever
    // wakeIn is set.
    ASSERT_EQ(wakeIn.has_value(), each.wakeIn.has_value());
    if (wakeIn) EXPECT_NEAR(*wakeIn, *each.wakeIn, 1e-3);
  }
}

TEST_F(Rest, AFrameThatChangesThePictureOrKeepsAwakeIsNotAtRest) {
  Settle();
  ASSERT_TRUE(engine->IsAtRest());
  for (void (*during)() : {&Engine::MarkChanged, &Engine::KeepAwake}) {
    Lifetime listening;
    engine->On(Phase::Layout).AddListener(listening, during);
    Step();
    EXPECT_FALSE(engine->IsAtRest());
    // Without the listener the very next frame is at rest: either call counts for the frame in
    // which it is made and no longer.
    listening.Reset();
    Step();
    EXPECT_TRUE(engine->IsAtRest());
  }
}

// A call that a routine awaits may come after the routines' turn in the frame; the next frame
// must come, so that the routine goes on.
TEST_F(Rest, ACallThatARoutineAwaitsBringsTheNextFrame) {
  host->StartRoutine(host->AwaitCall());
  Settle();
  ASSERT_TRUE(engine->IsAtRest());
  engine->On(Phase::EndOfFrame).AddListener(host, [this] {
    // The callback is taken out before it is called, so later frames find pending empty and don't
    // call it twice.
    if (host->pending) std::exchange(host->pending, {})();
  });
  Step();
  EXPECT_FALSE(engine->IsAtRest());
  // The call has been made, but the routine itself goes on in its next turn, one frame later.
  EXPECT_FALSE(host->flag);
  Step();
  EXPECT_TRUE(host->flag);
}

// The time that a loop slept through counts on the clock, so that its timers fall due.
TEST_F(Rest, TimePassedAtRestBringsTheTimersDue) {
  host->StartRoutine(host->AwaitSeconds(2));
  Settle();
  const double before = Time::Now();
  // Moves the clock without running a frame. The wait of 2 seconds is then over, yet the flag is
  // set by the frame that follows.
  engine->PassTime(2);
  EXPECT_NEAR(Time::Now() - before, 2, 1e-6);
  Step();
  EXPECT_TRUE(host->flag);
  // The clock has moved by 2 seconds and one frame; the frame's own length is not counted as
  // sleep.
  EXPECT_NEAR(SleptSince(before), 2, 1e-6) << "beyond the frame after the sleep";
  const double previous = Time::Now();
  Step();
  EXPECT_EQ(SleptSince(previous), 0) << "frames that follow each other";
}

TEST_F(Rest, AFrameAwakeTellsWhatKeptIt) {
  Settle();
  EXPECT_EQ(DescribeUnrest(), "");

  host->Object().AddComponent<Poller>();
  host->StartRoutine(host->AwaitFrames());
  Lifetime listening;
  // Three causes act in the same frame, and the description has to name them together, not just
  // the first one found.
  engine->On(Phase::Layout).AddListener(listening, &Engine::MarkChanged);
  Step();
  EXPECT_THAT(DescribeUnrest(),
              AllOf(HasSubstr("the update of "), HasSubstr("Poller"), HasSubstr("a routine of "),
                    HasSubstr("Host polls"), HasSubstr("the picture changed")));
}

}  // namespace
}  // namespace meridian
