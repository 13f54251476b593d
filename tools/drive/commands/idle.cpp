#include <chrono>
#include <ctime>

#include "platform/scene/world.h"
#include "tools/drive/command.h"

namespace meridian::drive {
namespace {

/// Leaves the game to its own loop, in real time, and prints what the whole process spent.
void Idle(Journey& journey, const Arguments& words) {
  const std::uint64_t changes = Engine::GetChangeCount();
  WindowLoop& loop = journey.GetWindowLoop();
  const int64_t framesBefore = loop.GetFramesRun();
  const std::clock_t processorStart = std::clock();
  const auto start = std::chrono::steady_clock::now();
  loop.RunFor(words.GetNumber(0));
  const int64_t frames = loop.GetFramesRun() - framesBefore;
  const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - start;
  const double spent = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
  fmt::print("{:.2f} percent of a core, {} changes, in {}, at {:.1f} frames a second{}{}\n",
             100 * spent / passed.count(), Engine::GetChangeCount() - changes,
             World::Get().GetActiveSceneName(), static_cast<double>(frames) / passed.count(),
             loop.IsFocused() ? "" : ", out of focus", loop.IsOutOfSight() ? ", out of sight" : "");
  std::fflush(stdout);
}

const Command kIdle("idle", Idle);

}  // namespace
}  // namespace meridian::drive
