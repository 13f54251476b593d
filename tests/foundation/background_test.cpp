/*
 * Checks that background works run side by side, that their futures carry results and exceptions,
 * and that AwaitBackgroundWork waits for unfinished work within a limit.
 */
#include "foundation/background.h"

#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

namespace meridian {
namespace {

using namespace std::chrono_literals;

TEST(BackgroundTest, NoWorkWaitsForOtherWork) {
  // Each work ends only once all have begun, which a pool that queued them would never see.
  constexpr int kWorks = 12;
  for (int round = 0; round < 2; ++round) {
    // A latch serves once, so each round makes its own. Shared ownership keeps it alive for
    // blocked works if an assertion leaves the test early.
    const auto begun = std::make_shared<std::latch>(kWorks);
    std::vector<std::future<int>> results;
    for (int i = 0; i < kWorks; ++i) {
      results.push_back(StartInBackground([begun, i] {
        begun->arrive_and_wait();
        return i;
      }));
    }
    for (int i = 0; i < kWorks; ++i) {
      // The limit turns a pool that queues into a failure; get alone would hang.
      ASSERT_EQ(results[i].wait_for(10s), std::future_status::ready) << round;
      EXPECT_EQ(results[i].get(), i);
    }
  }
}

TEST(BackgroundTest, AwaitingWorkWaitsUntilItEndsOrTheLimit) {
  const auto release = std::make_shared<std::latch>(1);
  auto result = StartInBackground([release] {
    release->wait();
    // Keeps the work running when the second wait begins, since that wait answers false if nothing
    // is left to wait for.
    std::this_thread::sleep_for(100ms);
  });
  // True says there was work to wait for, not that it ended: the latch still holds it.
  EXPECT_TRUE(AwaitBackgroundWork(10ms));
  EXPECT_NE(result.wait_for(0s), std::future_status::ready);
  release->count_down();
  EXPECT_TRUE(AwaitBackgroundWork(10s));
  EXPECT_EQ(result.wait_for(0s), std::future_status::ready);
  EXPECT_FALSE(AwaitBackgroundWork(10s));
}

TEST(BackgroundTest, TheFutureCarriesWhatTheWorkThrows) {
  auto result = StartInBackground([]() -> int { throw std::runtime_error("no picture"); });
  EXPECT_THROW(result.get(), std::runtime_error);
}

}  // namespace
}  // namespace meridian
