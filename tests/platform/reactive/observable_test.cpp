/*
 * Checks streams of values by recording what their listeners receive, in order, in one shared
 * list. Subjects and properties are fed by hand, while the timers run on the frames that the test
 * steps through.
 */
#include "platform/reactive/observable.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace meridian {
namespace {

using testing::ElementsAre;

class Streams : public EngineTest {
 protected:
  Subscription Record(const Observable<int>& stream) {
    return stream.Subscribe(Owner::App(), [this](int value) { seen.push_back(value); });
  }

  std::vector<int> seen;
};

TEST_F(Streams, APropertyTellsItsValueAndThenOnlyChanges) {
  ReactiveProperty<int> property(1);
  const Subscription all = Record(property);
  // Take counts the initial value, so this passes 1 and 2 and then ends. Setting 1 again is no
  // change and tells nobody.
  Record(property.Take(2).Select([](int value) { return -value; }));
  for (const int value : {1, 2, 3}) property.SetValue(value);
  all.Dispose();
  property.SetValue(4);
  EXPECT_THAT(seen, ElementsAre(1, -1, 2, -2, 3));
}

TEST_F(Streams, FirstFiresOnceEvenWhenItsListenerFeedsTheStream) {
  Subject<int> subject;
  subject.First([](int value) { return value > 1; }).Subscribe(Owner::App(), [&](int value) {
    seen.push_back(value);
    // The 9 passes the condition too, so First must have ended before it calls its listener, or
    // this would recurse without end.
    subject.OnNext(9);
  });
  for (const int value : {1, 2, 3}) subject.OnNext(value);
  EXPECT_THAT(seen, ElementsAre(2));
}

TEST_F(Streams, ZipPairsInOrder) {
  Subject<int> subject;
  // From 1, 3, 7 come the pairs (1, 3) and (3, 7), with the differences 2 and 4.
  Record(subject.Zip(subject.Skip(1)).Select([](auto pair) { return pair.second - pair.first; }));
  for (const int value : {1, 3, 7}) subject.OnNext(value);
  EXPECT_THAT(seen, ElementsAre(2, 4));
}

TEST_F(Streams, TheOperatorsInsideAZipEndWithItsOwner) {
  Subject<int> subject;
  Lifetime owner;
  // Notes each value that gets this far, so a subscription left over on either side of the zip
  // shows.
  const auto noted = subject.Select([this](int value) { return seen.emplace_back(value); });
  noted.Zip(noted).Subscribe(owner, [] {});
  owner.Reset();
  subject.OnNext(1);
  EXPECT_TRUE(seen.empty());
}

TEST_F(Streams, TimersAndThrottlesFollowTheClock) {
  const auto frame = [](Unit) { return static_cast<int>(Time::FrameCount()); };
  Record(Timer(0.1f).Select(frame));
  Record(EveryUpdate().ThrottleFirst(0.15f).Select(frame));
  Step(12);
  // The numbers fit steps of 1/30 second: the timer fires in frame 3, and the throttle lets
  // through 1, 6 and 11, since 0.15 seconds take five whole frames.
  EXPECT_THAT(seen, ElementsAre(1, 3, 6, 11));
}

}  // namespace
}  // namespace meridian
