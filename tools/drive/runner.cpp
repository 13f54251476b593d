/*
 * Plays a journey in processes of its own, so that a restart or a kill is a real one. `RunJourney`
 * takes the sizes off the script, turns down unknown lines and hands the steps to `RunOnce` for
 * each size, which cuts them at `restart` and `kill` and forks a child for each stretch. The data
 * folder and a clock in shared memory carry the state from one child to the next. A child prints
 * its own failure and answers through its exit status; the first stretch that fails ends the run.
 */
#include "tools/drive/runner.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/debug/debug_mode.h"
#include "platform/scene/world.h"
#include "tools/drive/command.h"
#include "tools/drive/screenshot.h"
#include "tools/drive/tree.h"

namespace meridian::drive {
namespace {

constexpr PixelSize kDefaultSize{750, 1334};

class TemporaryFolder {
 public:
  TemporaryFolder() {
    // `mkdtemp` writes the name it has chosen over the X's, so it needs a string that may be
    // changed, and `name` is the real path afterwards.
    std::string name = std::filesystem::temp_directory_path() / "meridian-drive-XXXXXX";
    if (!mkdtemp(name.data())) throw Failure("cannot make a temporary folder");
    _path = name;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& GetPath() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// The game's clock, which the processes of one run share, from the real time at its start.
class SharedClock {
 public:
  using UnixSeconds = std::atomic<std::int64_t>;
  // An atomic that falls back on a lock would keep the lock in each process's own memory, where it
  // could not guard the shared value.
  static_assert(UnixSeconds::is_always_lock_free, "shared between processes");

  SharedClock() {
    // The mapping must exist before the first fork. `MAP_SHARED` lets the next process go on from
    // the time that the last one left; a private mapping would be copied, and each child would
    // start again from the same time.
    void* const memory = mmap(nullptr, sizeof(UnixSeconds), PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw Failure("cannot share the clock between the processes");
    _time = new (memory) UnixSeconds(std::time(nullptr));
  }
  SharedClock(const SharedClock&) = delete;
  ~SharedClock() { munmap(_time, sizeof(UnixSeconds)); }

  UnixSeconds* Get() const { return _time; }

 private:
  UnixSeconds* _time = nullptr;
};

bool EndsProcess(const Step& step) { return step.line == "restart" || step.line == "kill"; }

// `_exit` runs no destructors and flushes nothing, so the buffered output has to be written out
// first.
[[noreturn]] void ExitAtOnce(int status) {
  std::fflush(nullptr);
  _exit(status);
}

// `step` is null when every line has run and the journey failed in its closing work. The text is
// printed before the picture is taken, so it does not depend on the capture.
void Report(const Journey& journey, const Step* step, const char* reason) {
  const std::string headline = fmt::format(
      "FAILED {}\n  {}\n", step ? step->where + ": " + step->line : "at the end", reason);
  // Twice, so that it is found from either end of a long tree.
  fmt::print(stderr, "{}scene {}\n{}{}", headline, World::Get().GetActiveSceneName(),
             DescribeTree(), headline);
  if (journey.GetOptions().screenshotsDir.empty()) return;
  RunGuarded([&] { SaveScreenshot(journey, "FAILED"); });
}

// Answers false when the command was interrupted. Any other exception goes on to `Play`, which
// reports it.
bool RunToItsEnd(Journey& journey, const Step& step) {
  LogInfo("> {}", step.line);
  try {
    RunCommand(journey, step);
    return true;
  } catch (const Interruption&) {
    return false;
  }
}

/// The life of one process of the game.
void Play(std::span<const Step> steps, JourneyOptions options, bool killed) {
  // A window's frames are watched and measured: they wait for no other thread.
  options.application.engine.isRepeatable = !options.window;
  Journey journey(std::move(options));
  const Step* current = nullptr;
  try {
    bool isInterrupted = false;
    for (const Step& step : steps) {
      if (isInterrupted && step.line != "interrupted") continue;
      current = &step;
      isInterrupted = !RunToItsEnd(journey, step);
    }
    // `current` still points at the line that was interrupted, since skipped lines do not move it,
    // so the report names that one.
    if (isInterrupted) throw Failure("no line \"interrupted\" follows");
    current = nullptr;
    journey.Finish(killed);
  } catch (const std::exception& error) {
    Report(journey, current, error.what());
    ExitAtOnce(EXIT_FAILURE);
  }
  // Leaves before `journey` goes out of scope, so its destructor does not run, just as in a
  // process that is killed.
  if (killed) ExitAtOnce(EXIT_SUCCESS);
}

bool PlayInChild(std::span<const Step> steps, const JourneyOptions& options, bool killed) {
  // A fork copies output that is still buffered, and both processes would print it.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw Failure(std::string("cannot start a process: ") + std::strerror(errno));
  if (child == 0) {
    // The child dies with its parent, so a run that is stopped leaves no game behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Nothing may unwind into the parent's frames, which own the data folder.
    std::exit(RunGuarded([&] { Play(steps, options, killed); }) ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  if (waitpid(child, &status, 0) < 0) return false;
  // A child that died of a signal may have had no chance to report anything. `status` is zero just
  // for an exit with success, so the last line covers signals and failures alike.
  if (WIFSIGNALED(status)) fmt::print(stderr, "FAILED: {}\n", strsignal(WTERMSIG(status)));
  return status == 0;
}

bool RunOnce(const Script& script, JourneyOptions options) {
  // Declared out here so that the temporary folder outlives all the children; a restarted game
  // must find its data again.
  std::optional<TemporaryFolder> scratch;
  std::filesystem::path& dataDir = options.application.engine.dataDir;
  if (dataDir.empty()) dataDir = scratch.emplace().GetPath();
  const SharedClock clock;
  options.clock = clock.Get();

  // The lines "a, restart, b, kill" give the stretches [a], [b] and an empty one: after a
  // `restart` or `kill` at the very end the game is still started once more.
  for (auto begin = script.begin();;) {
    const auto end = std::find_if(begin, script.end(), EndsProcess);
    const bool killed = end != script.end() && end->line == "kill";
    if (!PlayInChild({begin, end}, options, killed)) return false;
    if (end == script.end()) return true;
    begin = end + 1;
    // Or else the new process would draw the same "random" identifiers again.
    if (auto& seed = options.application.engine.seed) ++*seed;
  }
}

// Takes the `size` line out of the script, where it would fail the check for known commands.
// `script.front()` is copied because erasing it would leave a reference dangling.
std::vector<PixelSize> TakeSizes(Script& script) {
  if (script.empty() || script.front().words[0] != "size") return {kDefaultSize};
  const Step header = script.front();
  script.erase(script.begin());
  std::vector<PixelSize> sizes;
  for (size_t i = 1; i < header.words.size(); ++i) {
    const auto size = ParseScreenSize(header.words[i]);
    if (!size) throw Failure(header.where + ": \"" + header.words[i] + "\" is no size");
    sizes.push_back(*size);
  }
  if (sizes.empty()) throw Failure(header.where + ": no size is given");
  return sizes;
}

}  // namespace

bool RunJourney(Script script, JourneyOptions options, std::optional<PixelSize> size) {
  std::vector<PixelSize> sizes = TakeSizes(script);
  if (size) sizes = {*size};
  // Every line is checked before the first process starts, so a typing error near the end shows at
  // once.
  for (const Step& step : script) {
    if (EndsProcess(step) || IsKnownCommand(step)) continue;
    throw Failure(step.where + ": there is no command \"" + step.line + "\"");
  }
  const auto needsMenu = [](const Step& step) {
    return step.words.size() == 2 && step.words[0] == "needs" && step.words[1] == "debug-menu";
  };
  if (!debug::kIsDebugBuild && std::ranges::any_of(script, needsMenu)) {
    fmt::print(stderr,
               "skipped: the journey needs the debug menu, which only a development build "
               "has\n");
    return true;
  }

  for (size_t i = 0; i < sizes.size(); ++i) {
    const std::string name = fmt::format("{}x{}", sizes[i].width, sizes[i].height);
    options.application.engine.screenSize = Vec2(sizes[i].width, sizes[i].height);
    // The first size keeps the plain names: at 750x1334 and 1080x1920 the picture "menu" becomes
    // menu.png and menu_1080x1920.png.
    if (i > 0) options.screenshotSuffix = "_" + name;
    // Copied for each size, or else the folder names would pile up in `dataDir`.
    JourneyOptions sized = options;
    // Each size starts from the same state as the first.
    std::filesystem::path& dataDir = sized.application.engine.dataDir;
    if (!dataDir.empty() && sizes.size() > 1) dataDir /= name;
    if (RunOnce(script, sized)) continue;
    if (sizes.size() > 1) fmt::print(stderr, "  at the size {}\n", name);
    return false;
  }
  return true;
}

}  // namespace meridian::drive
