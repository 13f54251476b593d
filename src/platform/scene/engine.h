#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/math.h"

namespace meridian {

/// The steps of a frame, in order. Components start and update between `Input` and `Update`,
/// routines go on just before `Animation`, and late updates run just before `Layout`. After
/// `EndOfFrame` come the routines that wait for it, destruction, and a scene change.
enum class Phase { Input, Update, Animation, Layout, Render, EndOfFrame };

struct EngineConfig {
  /// The built-in resources. Empty means "assets" beside the program's folder.
  std::filesystem::path assetsDir;
  /// Where preferences, caches and downloads are kept.
  std::filesystem::path dataDir;
  /// In pixels.
  Vec2 screenSize{750, 1334};
  /// Unset means a different sequence on every run.
  std::optional<std::uint32_t> seed;
  /// Unix seconds at the first frame; the clock then follows the frames. Unset means real time.
  std::optional<std::int64_t> startTime;
  /// Work handed to other threads is awaited in the next frame rather than looked for in each, so
  /// that a run on a stepped clock repeats frame for frame. Off in play and in a window, whose
  /// frames must not wait.
  bool isRepeatable = false;
};

/// Settings that the window follows where the desktop has a counterpart.
struct DisplaySettings {
  static constexpr int kNeverSleep = -1;

  int targetFrameRate = 60;
  int vSyncCount = 0;
  int sleepTimeout = 0;
};

/// One run of the game: the clock, the frame loop and the services. There is one at a time, and
/// everything that it runs, runs on the thread that made it.
class Engine : public Tracked {
 public:
  explicit Engine(EngineConfig config);
  Engine(const Engine&) = delete;
  ~Engine() override;

  static Engine& Get();
  static bool Exists();

  /// The folder above the running program's: it holds "assets" and "content".
  static std::filesystem::path BuildDir();

  /// Runs every `LaunchHook`, which starts the game. Tests of single pieces leave it out.
  void Launch();
  /// Runs one frame that lasts `seconds`.
  void Step(float seconds);
  /// Moves the clock on by `seconds` without a frame: the time that a loop at rest slept through.
  void PassTime(float seconds);
  /// Whether the last frame changed nothing and left nothing that awaits the next: no routine or
  /// update that polls, no work in flight. Input, or the clock reaching `GetWakeTime`, is then
  /// the next thing that can change anything.
  bool IsAtRest() const { return _atRest; }
  /// The earliest moment on the clock (`Time::Now`) that a timer asked for in the last frame.
  std::optional<double> GetWakeTime() const;

  /// Raised in each frame at that step.
  Event<>& On(Phase phase) { return _phases[static_cast<int>(phase)]; }

  void Quit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }
  /// Raised at a clean exit, while all objects still exist.
  Event<> OnQuit;

  const std::filesystem::path& GetAssetsDir() const { return _config.assetsDir; }
  const std::filesystem::path& GetDataDir() const { return _config.dataDir; }
  /// The bytes of a built-in file, such as "Data/stringsdata".
  std::optional<std::string> ReadAsset(std::string_view path) const;

  Vec2 GetScreenSize() const { return _config.screenSize; }
  /// The pixels at each edge that a notch or a home bar may cover.
  const Insets& GetSafeInsets() const { return _safeInsets; }
  void SetScreen(Vec2 size, const Insets& safeInsets = {});
  Event<> OnScreenChanged;
  DisplaySettings Display;

  /// Whatever changes the picture calls this; a frame with the same count need not be drawn.
  static void MarkChanged() { ++_changeCount; }
  static std::uint64_t GetChangeCount() { return _changeCount; }
  /// Whatever awaits what no input or timer brings (a poll, a fade, work on another thread) calls
  /// this in each frame while it waits, so that the next frame comes at once.
  static void KeepAwake() { ++_awakeCount; }
  /// A timer calls this in each frame, with the moment on the clock at which it falls due.
  static void WakeAt(double moment) { _wakeTime = std::min(_wakeTime, moment); }

  /// Use `Service<T>()`.
  void* FindService(int slot) const;
  void* AddService(int slot, std::shared_ptr<void> service);
  static int NewServiceSlot();

 private:
  friend struct Time;
  friend struct Random;

  static inline std::uint64_t _changeCount = 0;
  static inline std::uint64_t _awakeCount = 0;
  static inline double _wakeTime = std::numeric_limits<double>::infinity();

  EngineConfig _config;
  Insets _safeInsets;
  std::array<Event<>, 6> _phases;
  std::vector<void*> _serviceBySlot;
  std::vector<std::pair<int, std::shared_ptr<void>>> _services;
  std::mt19937 _random;
  double _time = 0;
  float _deltaTime = 0;
  std::int64_t _frameCount = 0;
  bool _quitRequested = false;
  bool _atRest = false;
};

/// The run's one `T`, made on first use. Services are destroyed after all objects, newest first.
template <class T>
T& Service() {
  static const int slot = Engine::NewServiceSlot();
  void* service = Engine::Get().FindService(slot);
  if (!service) service = Engine::Get().AddService(slot, std::make_shared<T>());
  return *static_cast<T*>(service);
}

/// Declared at file scope, it runs a function without any central list.
class LaunchHook {
 public:
  enum class When {
    /// As soon as any engine exists, in tests too: for a service that must hear every frame.
    EngineCreated,
    /// In `Engine::Launch`, in this order.
    BeforeGame,
    Game,
  };

  LaunchHook(When when, void (*function)());
};

/// The engine's clock. Game code reads no other, so that tests can step it.
struct Time {
  /// The length of this frame, in seconds.
  static float Delta();
  /// Seconds since the start of the run.
  static double Now();
  /// Whether `Now` has reached `moment`, forgiving the rounding of summed frame lengths.
  static bool HasReached(double moment) { return Now() + 1e-5 >= moment; }
  static std::int64_t FrameCount();
  /// Whether work handed to other threads is awaited in the next frame: see `EngineConfig`.
  static bool IsRepeatable();
  /// The device's calendar clock.
  static std::int64_t UnixNow();
};

struct Random {
  /// From `min` up to but without `max`; `min` when the range is empty.
  static int Range(int min, int max);
  static float Range(float min, float max);
  static float Value() { return Range(0.f, 1.f); }
  static std::mt19937& Generator();
};

}  // namespace meridian
