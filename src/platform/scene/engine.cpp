/*
 * Runs the game frame by frame: a step moves the clock, raises the phases with component and
 * routine work between them, then decides whether the loop may rest. Services sit in a table
 * indexed by slot, beside a list in order of creation that the destructor empties from the back.
 * The clock, random and service calls go through the single current engine; only IsRepeatable and
 * UnixNow also answer without one.
 */
#include "platform/scene/engine.h"

#include <chrono>
#include <stdexcept>

#include "foundation/files.h"
#include "foundation/text/strings.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/time_scale.h"
#include "platform/scene/unrest.h"
#include "platform/scene/world.h"

namespace meridian {
namespace {

Engine* current = nullptr;

auto& LaunchHooks() {
  // Hooks register from constructors at file scope, whose order across source files is not fixed;
  // a static inside the function exists by the first call.
  static std::vector<std::pair<LaunchHook::When, void (*)()>> hooks;
  return hooks;
}

void RunHooks(LaunchHook::When moment) {
  for (const auto& [when, function] : LaunchHooks()) {
    if (when == moment) RunGuarded(function);
  }
}

}  // namespace

LaunchHook::LaunchHook(When when, void (*function)()) {
  LaunchHooks().emplace_back(when, function);
}

// The seed is read from _config, as the parameter has already been moved from; this needs _config
// declared before _random.
Engine::Engine(EngineConfig config)
    : _config(std::move(config)), _random(_config.seed ? *_config.seed : std::random_device()()) {
  if (current) throw std::logic_error("There is an engine already");
  // Set before the services are made, since Service reaches the engine through Get.
  current = this;
  if (_config.assetsDir.empty()) _config.assetsDir = BuildDir() / "assets";
  // Made first, so that they outlast every other service.
  Service<World>();
  Service<Scheduler>();
  RunHooks(LaunchHook::When::EngineCreated);
}

Engine::~Engine() {
  OnQuit.Invoke();
  World::Get().Clear();
  EndLife();
  Service<Scheduler>().StopAll();
  for (Event<>& phase : _phases) phase.RemoveAllListeners();
  while (!_services.empty()) {
    // The entry leaves the list before the service is destroyed, and the slot is cleared only
    // afterwards. A destructor can thus still look up services, and one that it creates is the
    // next to go.
    auto [slot, service] = std::move(_services.back());
    _services.pop_back();
    service.reset();
    _serviceBySlot[slot] = nullptr;
  }
  current = nullptr;
}

Engine& Engine::Get() {
  if (!current) throw std::logic_error("There is no engine");
  return *current;
}

bool Engine::Exists() { return current != nullptr; }

std::filesystem::path Engine::BuildDir() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

void Engine::Launch() {
  RunHooks(LaunchHook::When::BeforeGame);
  RunHooks(LaunchHook::When::Game);
}

void Engine::Step(float seconds) {
  _deltaTime = seconds * Service<TimeScale>().value;
  _time += _deltaTime;
  ++_frameCount;
  World& world = World::Get();
  Scheduler& routines = Service<Scheduler>();
  const std::uint64_t changes = _changeCount;
  const std::uint64_t awake = _awakeCount;
  // Starts afresh in each frame, so a timer that did not name its moment again would not count
  // towards the wake time.
  _wakeTime = std::numeric_limits<double>::infinity();

  On(Phase::Input).Invoke();
  world.StartComponents();
  world.UpdateComponents();
  On(Phase::Update).Invoke();
  routines.Resume(Wait::Point::NextFrame);
  On(Phase::Animation).Invoke();
  world.StartComponents();  // What this frame made is not drawn before it has started.
  world.LateUpdateComponents();
  On(Phase::Layout).Invoke();
  On(Phase::Render).Invoke();
  On(Phase::EndOfFrame).Invoke();
  routines.Resume(Wait::Point::EndOfFrame);
  world.DestroyDue();
  world.ApplySceneChanges();
  // Both are asked, since each also names the moments that its timers fall due.
  const bool routinesRest = routines.IsResting();
  const bool worldRests = world.IsResting();
  detail::Unrest& unrest = detail::LastUnrest();
  unrest.changed = changes != _changeCount;
  unrest.keptAwake = awake != _awakeCount;
  _atRest = routinesRest && worldRests && !unrest.changed && !unrest.keptAwake;
}

detail::Unrest& detail::LastUnrest() {
  static Unrest last;
  return last;
}

// `previous` is the clock at the frame before. With that at 10.0, a delta of 0.016 and the clock
// now at 15.016, the loop slept for 5 seconds.
double SleptSince(double previous) {
  // Summed frame lengths round: less than a millisecond is no sleep.
  const double slept = Time::Now() - previous - Time::Delta();
  return slept < 1e-3 ? 0 : slept;
}

std::string DescribeUnrest() {
  if (Engine::Get().IsAtRest()) return {};
  const detail::Unrest& last = detail::LastUnrest();
  std::vector<std::string> causes;
  if (last.waiting) causes.emplace_back(last.waiting);
  if (last.update) causes.push_back("the update of " + TypeName(*last.update));
  if (last.routine) causes.push_back("a routine of " + TypeName(*last.routine) + " polls");
  if (last.changed) causes.emplace_back("the picture changed");
  if (last.keptAwake) causes.emplace_back("work was waiting");
  return Join(causes, "; ");
}

// Scaled as a frame's time is: at a scale of 0.5, 2 seconds asleep move the clock by 1. The delta
// and the frame count stay as they were.
void Engine::PassTime(float seconds) { _time += seconds * Service<TimeScale>().value; }

std::optional<double> Engine::GetWakeTime() const {
  if (_wakeTime == std::numeric_limits<double>::infinity()) return std::nullopt;
  return _wakeTime;
}

std::optional<std::string> Engine::ReadAsset(std::string_view path) const {
  const auto file = SafeJoin(_config.assetsDir, path);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

void Engine::SetScreen(Vec2 size, const Insets& safeInsets) {
  if (size == _config.screenSize && safeInsets == _safeInsets) return;
  _config.screenSize = size;
  _safeInsets = safeInsets;
  MarkChanged();
  OnScreenChanged.Invoke();
}

int Engine::NewServiceSlot() {
  static int count = 0;
  return count++;
}

void* Engine::FindService(int slot) const {
  // Slot numbers are shared by the whole process while the table belongs to one engine, so a slot
  // may lie past its end: slot 5 in a table of 3 gives null.
  return slot < std::ssize(_serviceBySlot) ? _serviceBySlot[slot] : nullptr;
}

void* Engine::AddService(int slot, std::shared_ptr<void> service) {
  if (slot >= std::ssize(_serviceBySlot)) _serviceBySlot.resize(slot + 1);
  _serviceBySlot[slot] = service.get();
  _services.emplace_back(slot, std::move(service));
  return _serviceBySlot[slot];
}

float Time::Delta() { return Engine::Get()._deltaTime; }

double Time::Now() { return Engine::Get()._time; }

std::int64_t Time::FrameCount() { return Engine::Get()._frameCount; }

bool Time::IsRepeatable() { return current && current->_config.isRepeatable; }

std::int64_t Time::UnixNow() {
  if (current && current->_config.startTime) {
    // Fractions of a second are cut off: a start of 1000 with the clock at 2.9 gives 1002.
    return *current->_config.startTime + static_cast<std::int64_t>(Now());
  }
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

std::mt19937& Random::Generator() { return Engine::Get()._random; }

int Random::Range(int min, int max) {
  // The distribution includes its upper bound, hence max - 1: Range(0, 3) gives 0, 1 or 2. An
  // empty range draws nothing, so the random sequence does not move on.
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
  return Lerp(min, max, std::uniform_real_distribution(0.f, 1.f)(Generator()));
}

}  // namespace meridian
