#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/scene/unrest.h"
#include "platform/scene/world.h"
#include "tools/drive/command.h"

namespace meridian::drive {
namespace {

/// What a thread has spent so far, and how often it has gone to sleep of its own accord.
struct ThreadUse {
  std::chrono::nanoseconds spent{};
  long sleeps = 0;
};

ThreadUse MeasureThisThread() {
  rusage use{};
  getrusage(RUSAGE_THREAD, &use);
  const auto seconds = [](const timeval& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
  };
  return {seconds(use.ru_utime) + seconds(use.ru_stime), use.ru_nvcsw};
}

/// The process's threads that the sound device runs, as the kernel counts them.
ThreadUse MeasureSoundThreads() {
  ThreadUse total;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (!name.starts_with("SDLAudio")) continue;
    long long ranFor = 0;
    std::ifstream(task.path() / "schedstat") >> ranFor;
    total.spent += std::chrono::nanoseconds(ranFor);
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("voluntary_ctxt_switches:")) total.sleeps += std::stol(line.substr(24));
    }
  }
  return total;
}

/// Leaves the game to its own loop, in real time, and prints what the whole process spent, then
/// what the main thread and the sound device's thread spent and how often each woke, and what kept
/// the last frame awake if it was.
void Idle(Journey& journey, const Arguments& words) {
  const std::uint64_t changes = Engine::GetChangeCount();
  WindowLoop& loop = journey.GetWindowLoop();
  const int64_t framesBefore = loop.GetFramesRun();
  const ThreadUse mainBefore = MeasureThisThread();
  const ThreadUse soundBefore = MeasureSoundThreads();
  const std::clock_t processorStart = std::clock();
  const auto start = std::chrono::steady_clock::now();
  loop.RunFor(words.GetNumber(0));
  const int64_t frames = loop.GetFramesRun() - framesBefore;
  const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - start;
  const double spent = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
  const ThreadUse mainAfter = MeasureThisThread();
  const ThreadUse soundAfter = MeasureSoundThreads();
  const std::string unrest = DescribeUnrest();
  const auto percent = [&](const ThreadUse& before, const ThreadUse& after) {
    return 100 * std::chrono::duration<double>(after.spent - before.spent) / passed;
  };
  const auto wakes = [&](const ThreadUse& before, const ThreadUse& after) {
    return static_cast<double>(after.sleeps - before.sleeps) / passed.count();
  };
  fmt::print(
      "{:.2f} percent of a core, {} changes, in {}, at {:.1f} frames a second{}{}; the main thread "
      "{:.3f} percent, waking {:.1f} times a second; the sound's {:.3f} percent, waking {:.1f}{}\n",
      100 * spent / passed.count(), Engine::GetChangeCount() - changes,
      World::Get().GetActiveSceneName(), static_cast<double>(frames) / passed.count(),
      loop.IsFocused() ? "" : ", out of focus", loop.IsOutOfSight() ? ", out of sight" : "",
      percent(mainBefore, mainAfter), wakes(mainBefore, mainAfter),
      percent(soundBefore, soundAfter), wakes(soundBefore, soundAfter),
      unrest.empty() ? "" : "; the last frame did not rest, as " + unrest);
  std::fflush(stdout);
}

const Command kIdle("idle", Idle);

}  // namespace
}  // namespace meridian::drive
