#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace meridian {

/// Runs `work`, which must not throw, on a thread that is then kept for later work: starting a
/// thread costs the caller more than handing work to one. No work waits for other work, since a
/// thread is added whenever all are busy, and a few are kept when there is none.
void RunInBackground(std::function<void()> work);

/// For a stepped clock, which would otherwise race past work that takes long on a busy machine:
/// waits, at most `limit`, until no work handed over waits or runs. Answers whether any did.
bool AwaitBackgroundWork(std::chrono::milliseconds limit);

/// The same, answering what `work` gives or throws. Unlike that of std::async, the future does not
/// wait when it is dropped, so the work must own what it uses.
template <class Work>
std::future<std::invoke_result_t<Work&>> StartInBackground(Work work) {
  using Result = std::invoke_result_t<Work&>;
  const auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
  std::future<Result> result = task->get_future();
  RunInBackground([task] { (*task)(); });
  return result;
}

}  // namespace meridian
