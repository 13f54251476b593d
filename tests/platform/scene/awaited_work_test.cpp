/*
 * Checks that a routine waiting for a future lets frames pass and is resumed by a frame.
 */
#include <future>

#include "platform/scene/awaited_work.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

Routine AwaitWork(const std::future<int>& work, bool& done) {
  co_await UntilDone(work);
  done = true;
}

class UntilDoneTest : public EngineTest {};

TEST_F(UntilDoneTest, InPlayTheFramesGoOnWhileTheThreadWorksAndNoticeItsEnd) {
  std::promise<int> promise;
  const std::future<int> work = promise.get_future();
  bool done = false;
  StartRoutine(Owner::App(), AwaitWork(work, done));
  Step(3);
  EXPECT_FALSE(done);
  promise.set_value(1);
  // Fulfilling the promise does not itself resume the routine; the next step notices it.
  EXPECT_FALSE(done);
  Step();
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace meridian
