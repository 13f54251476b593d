#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "foundation/log.h"
#include "platform/graphics/render/window.h"
#include "platform/graphics/render/window_loop.h"
#include "tools/drive/frame_log.h"
#include "tools/drive/script.h"

namespace meridian::drive {

struct JourneyOptions {
  ApplicationOptions application;
  /// Empty to draw screenshots without keeping them.
  std::filesystem::path screenshotsDir;
  /// Tells apart the screenshots of a journey that runs at several sizes.
  std::string screenshotSuffix;
  /// Plays in a real window, at a watchable pace, and takes its input too.
  bool window = false;
  /// Prints the whole log.
  bool verbose = false;
  /// With a window: where the cost of each frame is written. The frames then follow without pause.
  std::filesystem::path frameLog;
  /// The game's Unix seconds, shared by the processes of one run: each starts where the last left
  /// off, and the local server takes it for the system's time. Unset, the game starts at the real
  /// time and the server keeps to that.
  std::atomic<std::int64_t>* clock = nullptr;
};

/// Whether something holds, and if not what was found instead.
struct Verdict {
  bool holds = false;
  std::string found;
};

/// Thrown to leave a journey's lines, which then go on at `interrupted`.
struct Interruption {};

/// One process of a journey: the game, its server and its stepped clock. Everything that steps
/// throws `Failure` at an error that was not announced, or at input that is locked for good.
class Journey {
 public:
  static constexpr float kFrame = 1.f / 30;
  /// How long a `wait` or a `tap` waits, in the game's seconds.
  static constexpr float kPatience = 60;

  explicit Journey(JourneyOptions options);
  ~Journey();

  const JourneyOptions& GetOptions() const { return _options; }
  /// Throws when the game talks to another server.
  server::LocalServer& GetServer();
  /// These two throw when there is no window.
  WindowLoop& GetWindowLoop();
  Window& GetWindow();

  /// Starts the game, unless it runs already or the journey is a preview.
  void Launch();
  /// Before the launch: keeps the game from starting, so that a template can be seen alone.
  /// Requests and packages work all the same.
  void BeginPreview();

  void Step(int frames = 1);
  void Advance(float seconds);
  /// Steps until `check` holds, and throws with its last finding when `seconds` pass first.
  void Await(const std::function<Verdict()>& check, float seconds = kPatience);
  /// Steps until input is unlocked and the screen is still, or for a moment if it keeps moving.
  void Settle();

  /// The journey then fails unless such an error is logged.
  void ExpectError(std::string part);
  /// From now on, errors in the log and flaws on the screen pass. An exception still does not.
  void AllowErrors() { _allowsErrors = true; }
  /// While on, a refused request is no fault when the screen that sent it answers the refusal
  /// itself, as it then tells the player why. One that falls to the common notice still fails.
  void AllowAnsweredRefusals(bool allowed) { _allowsAnsweredRefusals = allowed; }
  /// The refusals that the screens answered, by status, since they were allowed.
  std::map<std::string, int> GetAnsweredRefusals();
  /// `watch` runs after each frame, before the checks. It may throw.
  void Watch(std::function<void()> watch) { _watches.push_back(std::move(watch)); }
  /// Whether the game has ended itself. A journey that never asks fails when it does.
  bool AcceptQuit();

  /// Throws at what a player would see is wrong on the screen.
  void CheckScreen();
  /// The checks at the end of a process. One that is `killed` runs no further frame.
  void Finish(bool killed);

 private:
  struct ExpectedError {
    std::string part;
    bool seen = false;
  };

  bool HearLog(LogLevel level, std::string_view message);
  /// Whether the line is a refusal, held until its screen answers it, or that answer.
  bool HearRefusal(LogLevel level, std::string_view message);
  void CheckErrors();
  void CheckLock();

  JourneyOptions _options;
  /// Other threads log too.
  std::mutex _logMutex;
  std::vector<ExpectedError> _expectedErrors;
  std::optional<std::string> _unexpectedError;
  /// A refusal logged, until its screen answers it.
  std::optional<std::string> _heldRefusal;
  std::map<std::string, int> _answeredRefusals;
  LogListener _outerListener;
  std::optional<Window> _window;
  std::optional<Application> _application;
  std::optional<FrameLog> _frameLog;
  std::optional<WindowLoop> _windowLoop;
  std::uint64_t _lastChangeCount = 0;
  float _lockedIdleSeconds = 0;
  std::vector<std::function<void()>> _watches;
  std::atomic<bool> _allowsErrors = false;
  std::atomic<bool> _allowsAnsweredRefusals = false;
  bool _isSceneNew = false;
  bool _started = false;
  bool _quitAccepted = false;
};

}  // namespace meridian::drive
