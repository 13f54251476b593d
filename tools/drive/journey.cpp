/*
 * Runs the game frame by frame for a script and turns what goes wrong into a Failure. Launch,
 * Advance, Await, Settle and Finish all move time through Step, which after each frame runs the
 * watches and then checks for logged errors and for input that stays locked. The log listener only
 * records what it hears, under a mutex, and CheckErrors throws it later from the journey's own
 * thread of control. Either BeginPreview or Launch starts the game, whichever is called first.
 */
#include "tools/drive/journey.h"

#include <thread>

#include "core/app_host.h"
#include "foundation/background.h"
#include "foundation/text/strings.h"
#include "net/client_conf.h"
#include "platform/graphics/render/draw_list.h"
#include "platform/input/event_system.h"
#include "platform/io/http.h"
#include "platform/media/audio_mixer.h"
#include "platform/scene/world.h"

namespace meridian::drive {
namespace {

/// Input that is locked this long, with a still screen and no request, stays locked.
constexpr float kStuckSeconds = 15;
constexpr std::chrono::milliseconds kBackgroundPatience{1000};
// Settle counts locked and unlocked frames against separate limits, so it lasts at most about 8 +
// 1.5 seconds of game time.
constexpr float kSettleLockedSeconds = 8;
constexpr float kSettleMovingSeconds = 1.5f;
constexpr int kStillFrames = 8;

// Rounds, because a quotient that falls just short of a whole number would lose a frame if it were
// cut off.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Journey::kFrame)); }

}  // namespace

Journey::Journey(JourneyOptions options) : _options(std::move(options)) {
  if (_options.window) {
    const glm::ivec2 size = _options.application.engine.screenSize;
    // As the game opens it: on an X display, without GL and then with a context of its own.
    _window.emplace("Meridian", PixelSize{size.x, size.y}, /*isContextLater=*/true).TakeContext();
  }
  // The server's seconds pass when the frames say so, however slow the machine.
  std::atomic<std::int64_t>* const clock = _options.clock;
  // With a clock, the engine starts at its time and the server reads it. The listener below writes
  // the engine's time back in each Input phase, so both keep the same time.
  if (clock) {
    _options.application.engine.startTime = clock->load();
    _options.application.serverTime = [clock] { return clock->load(); };
  }
  _application.emplace(_options.application);
  if (clock) {
    Engine::Get().On(Phase::Input).AddListener(Owner::App(), [clock] {
      clock->store(Time::UnixNow());
    });
  }
  // The log goes before the window loop so that its listeners are the first to hear each frame.
  if (!_options.frameLog.empty()) _frameLog.emplace(_options.frameLog);
  if (_window) _windowLoop.emplace(*_window);
  server::LocalServer* server = _application->GetServer();
  Service<HttpClient>().WaitForTransfersEachFrame(
      [server] { return server ? server->GetHeldCount() : 0; });
  World::Get().OnSceneLoaded.AddListener(Owner::App(),
                                         [this](const std::string&) { _isSceneNew = true; });
  _outerListener = SetLogListener(
      [this](LogLevel level, std::string_view message) { return HearLog(level, message); });
}

Journey::~Journey() {
  // The application goes while this journey still listens, since closing it may log. Then the
  // outer listener returns, as the one set here holds `this` and must not outlive it.
  _application.reset();
  SetLogListener(std::move(_outerListener));
}

server::LocalServer& Journey::GetServer() {
  if (!_application->GetServer()) throw Failure("this needs the local server");
  return *_application->GetServer();
}

WindowLoop& Journey::GetWindowLoop() {
  if (!_windowLoop) throw Failure("this needs --window");
  return *_windowLoop;
}

Window& Journey::GetWindow() {
  if (!_window) throw Failure("this needs --window");
  return *_window;
}

void Journey::BeginPreview() {
  // The flag is shared with Launch: the first of the two to be called decides how the game starts,
  // and later calls to either do nothing.
  if (std::exchange(_started, true)) return;
  InstallAppHost();
  WWWClientConf::Initialize();
}

void Journey::Launch() {
  if (std::exchange(_started, true)) return;
  Engine::Get().Launch();
  if (_windowLoop) {
    _windowLoop->ShowFirstPicture();
    Service<AudioMixer>().OpenDevice();
  }
  Step();
}

void Journey::Step(int frames) {
  for (; frames > 0 && !Engine::Get().IsQuitRequested(); --frames) {
    // Cleared before the frame, so that afterwards it tells whether the latest frame brought a
    // scene.
    _isSceneNew = false;
    if (_frameLog) {
      // A frame log needs the window loop. This branch does not sleep, unlike the one for a window
      // without a log.
      _frameLog->Step(*_windowLoop, kFrame);
    } else if (_windowLoop) {
      _windowLoop->Step(kFrame);
      std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
    } else {
      Engine::Get().Step(kFrame);
    }
    // The watches run before the checks and in every frame, also while Await or Settle is waiting.
    for (const auto& watch : _watches) watch();
    CheckErrors();
    CheckLock();
  }
}

void Journey::Advance(float seconds) { Step(FramesIn(seconds)); }

void Journey::Await(const std::function<Verdict()>& check, float seconds) {
  // The check comes before the step, so a condition that already holds costs no frame, and zero
  // seconds still gives one check. The limit counts the game's frames, not real time.
  for (int frames = FramesIn(seconds);; --frames) {
    const Verdict verdict = check();
    if (verdict.holds) return;
    if (Engine::Get().IsQuitRequested()) throw Failure("the game has quit");
    if (frames <= 0) throw Failure(fmt::format("after {} s, {}", seconds, verdict.found));
    Step();
  }
}

void Journey::Settle() {
  int lockedFrames = FramesIn(kSettleLockedSeconds);
  int movingFrames = FramesIn(kSettleMovingSeconds);
  // Needs eight frames in a row that are unlocked and change nothing; a lock or a change starts
  // the count again. When either limit runs out it returns without a failure, so callers cannot
  // take the screen to be still.
  for (int still = 0; still < kStillFrames && lockedFrames > 0 && movingFrames > 0;) {
    const std::uint64_t changes = Engine::GetChangeCount();
    Step();
    const bool locked = EventSystem::IsLocked();
    --(locked ? lockedFrames : movingFrames);
    still = !locked && changes == Engine::GetChangeCount() ? still + 1 : 0;
  }
}

void Journey::ExpectError(std::string part) {
  const std::scoped_lock lock(_logMutex);
  _expectedErrors.push_back({std::move(part)});
}

// The assignment is meant: the answer is also kept, and Finish lets a quit pass only if it was
// accepted here.
bool Journey::AcceptQuit() { return _quitAccepted = Engine::Get().IsQuitRequested(); }

void Journey::CheckScreen() {
  if (_allowsErrors) return;
  // A scene arrives after its frame was drawn, so nobody sees it before it is laid out.
  if (_isSceneNew) return CheckErrors();
  // Faults are gathered first but errors thrown first, so an error logged during the search is
  // reported too, and ahead of the faults.
  const std::vector<std::string> faults = GetDrawList().FindFaults();
  CheckErrors();
  if (!faults.empty()) throw Failure("on the screen:\n  " + Join(faults, "\n  "));
}

void Journey::Finish(bool killed) {
  if (_isSceneNew && !killed) {
    Step();
    CheckScreen();
  }
  // A lock that is never lifted must not pass because it came with the last line.
  for (int frames = FramesIn(2 * kStuckSeconds); frames > 0 && !killed; --frames) {
    if (!EventSystem::IsLocked() || Service<HttpClient>().IsBusy()) break;
    Step();
  }
  if (Engine::Get().IsQuitRequested() && !_quitAccepted) throw Failure("the game has quit");
  CheckErrors();
  // Taken only now, because CheckErrors above locks the same mutex for itself.
  const std::scoped_lock lock(_logMutex);
  for (const ExpectedError& error : _expectedErrors) {
    if (!error.seen) throw Failure("no error with \"" + error.part + "\" was logged");
  }
}

// Sorts a message and never throws, as it is called from wherever the game logs. It returns false
// only for an expected error. Of the unexpected ones the first is kept, since later ones often
// follow from it.
bool Journey::HearLog(LogLevel level, std::string_view message) {
  // The game quietens the log as it starts.
  if (_options.verbose) SetLogFilter(LogLevel::Info);
  // Must come before the lock below, because HearRefusal takes the same mutex.
  if (_allowsAnsweredRefusals && HearRefusal(level, message)) return true;
  if (level != LogLevel::Error) return true;
  // An unhandled exception is recorded even where errors are allowed.
  if (_allowsErrors && !Contains(message, "Unhandled exception")) return true;
  const std::scoped_lock lock(_logMutex);
  bool expected = false;
  // The loop does not stop at a match, so one message can satisfy several expectations.
  for (ExpectedError& error : _expectedErrors) {
    if (Contains(message, error.part)) expected = error.seen = true;
  }
  if (!expected && !_unexpectedError) _unexpectedError = message;
  return !expected;
}

bool Journey::HearRefusal(LogLevel level, std::string_view message) {
  // The client logs a refusal, and at once either the answer of its screen or its fall to the
  // common notice.
  constexpr std::string_view kRefused = "API Call Error";
  constexpr std::string_view kAnswered = "RequestWWW: the screen answers refusal ";
  const std::scoped_lock lock(_logMutex);
  // Only one refusal is held at a time. A second before the answer falls through and is treated as
  // an ordinary error.
  if (level == LogLevel::Error && Contains(message, kRefused) && !_heldRefusal) {
    _heldRefusal = message;
    return true;
  }
  if (!_heldRefusal || !Contains(message, kAnswered)) return false;
  // What follows the marker is the key: a message ending in "answers refusal 12" adds one to the
  // count of "12".
  ++_answeredRefusals[std::string(message.substr(message.find(kAnswered) + kAnswered.size()))];
  _heldRefusal.reset();
  return true;
}

std::map<std::string, int> Journey::GetAnsweredRefusals() {
  const std::scoped_lock lock(_logMutex);
  return _answeredRefusals;
}

void Journey::CheckErrors() {
  const std::scoped_lock lock(_logMutex);
  // A refusal still held when the frame has ended was not answered by its screen, so it becomes an
  // error, put before any that was logged besides.
  if (_heldRefusal) {
    _unexpectedError = *_heldRefusal + (_unexpectedError ? ", then: " + *_unexpectedError : "");
    _heldRefusal.reset();
  }
  if (_unexpectedError) throw Failure("an error was logged: " + *_unexpectedError);
}

void Journey::CheckLock() {
  const bool moved = _lastChangeCount != Engine::GetChangeCount();
  _lastChangeCount = Engine::GetChangeCount();
  // Work on another thread that the screen waits for is waited for, as transfers are, so that a
  // busy machine does not pass for a stuck game.
  const bool idle = EventSystem::IsLocked() && !moved && !Service<HttpClient>().IsBusy() &&
                    !AwaitBackgroundWork(kBackgroundPatience);
  // One frame that is unlocked, changes the screen or has work running sets the time back to zero,
  // so only an unbroken wait adds up to a failure.
  _lockedIdleSeconds = idle ? _lockedIdleSeconds + kFrame : 0;
  if (_lockedIdleSeconds > kStuckSeconds) throw Failure("input stays locked with nothing running");
}

}  // namespace meridian::drive
