#include "platform/graphics/render/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "foundation/log.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/render/window.h"
#include "platform/scene/engine.h"
#include "platform/scene/time_scale.h"

namespace meridian {
namespace {

using Clock = std::chrono::steady_clock;

/// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float kLongestFrameSeconds = 1.0f / 3;
/// A window out of focus still moves and plays, as a desktop game does, at this share of the
/// full rate: a quarter, so that it costs at most a third even where the full rate is not met.
constexpr int kBackgroundRateDivisor = 4;
/// How soon a window that takes the focus again goes back to its full rate, within a frame.
constexpr auto kFocusCheck = std::chrono::milliseconds(20);
/// The longest that a loop at rest sleeps for a timer in one go, so that a clock set far ahead
/// cannot overflow the wait.
constexpr double kLongestRest = 3600;

Clock::duration GetFramePeriod(const DisplaySettings& display, bool focused) {
  const int rate =
      display.targetFrameRate > 0 ? display.targetFrameRate : DisplaySettings().targetFrameRate;
  return Clock::duration(std::chrono::seconds(1)) / rate * (focused ? 1 : kBackgroundRateDivisor);
}

bool IsFocusEvent(const SDL_Event& event, bool gained) {
  return event.type == SDL_WINDOWEVENT &&
         event.window.event == (gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

/// Whether the events waiting hold the focus coming back, without taking them.
bool IsFocusWaiting(uint32_t window) {
  SDL_PumpEvents();
  SDL_Event events[32];
  const int count = SDL_PeepEvents(events, 32, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  for (int i = 0; i < count; ++i) {
    if (IsFocusEvent(events[i], true) && events[i].window.windowID == window) return true;
  }
  return false;
}

void FollowSleepSetting(const DisplaySettings& display) {
  if (display.sleepTimeout == DisplaySettings::kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

// Events after which what the window shows may no longer be its picture: it was uncovered, shown
// again, or given another size. The pointer coming and going, focus and moves keep the picture.
bool MayHaveLostItsPicture(Uint8 windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return true;
    default:
      return false;
  }
}

}  // namespace

WindowLoop::WindowLoop(Window& window) : _window(window) {
  _mapping.toScreen = [this](Vec2 point) { return _window.GetEventToScreen().Apply(point); };
  _mapping.toWindow = [this](Vec2 point) {
    return _window.GetEventToScreen().Invert().value_or(Affine{}).Apply(point);
  };
  Service<Renderer>().SetWindow(window);
  Engine::Get().On(Phase::Render).AddListener(this, [] {
    Renderer& renderer = Service<Renderer>();
    renderer.Present();
    if (renderer.HasWorkLeft()) Engine::KeepAwake();
  });
  FollowWindowSize();
}

void WindowLoop::ShowFirstPicture() {
  do {
    Step(0);
  } while (Service<Renderer>().IsAwaitingPictures());
  if (_window.HasShownPicture()) {
    LogInfo("The window's context draws the picture that it showed");
  } else {
    LogInfo("The first picture is shown");
  }
}

void WindowLoop::Run(std::optional<int> frames) {
  // A count of frames is run whatever moves, rather than waiting at rest for input to end it.
  RunUntil([frames](int64_t frame) { return frames && frame >= *frames; }, std::nullopt,
           /*mayRest=*/!frames);
}

void WindowLoop::RunFor(double seconds) {
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(seconds));
  RunUntil([end](int64_t) { return Clock::now() >= end; }, end, /*mayRest=*/true);
}

void WindowLoop::RunUntil(const std::function<bool(int64_t frame)>& isOver,
                          std::optional<Clock::time_point> end, bool mayRest) {
  Engine& engine = Engine::Get();
  Clock::time_point previous = Clock::now();
  Clock::time_point due = previous;
  bool hasRested = false;
  for (int64_t frame = 0; !engine.IsQuitRequested() && !isOver(frame); ++frame) {
    const Clock::time_point now = Clock::now();
    Clock::duration elapsed = now - std::exchange(previous, now);
    if (const Clock::duration period = GetFramePeriod(engine.Display, _focused);
        std::exchange(hasRested, false) && elapsed > period) {
      // Nothing moved meanwhile: the clock catches up with the rest, and the frame after it is an
      // ordinary one, so that what input now starts does not leap ahead.
      engine.PassTime(std::chrono::duration<float>(elapsed - period).count());
      elapsed = period;
    }
    Step(std::min(std::chrono::duration<float>(elapsed).count(), kLongestFrameSeconds));
    ++_framesRun;

    due = std::max(due + GetFramePeriod(engine.Display, _focused), Clock::now());
    SleepUntil(due);
    if (mayRest && engine.IsAtRest()) hasRested = Rest(end, previous);
    // Back in focus, or woken, the next frame comes now.
    if (_focused || hasRested) due = std::min(due, Clock::now());
  }
  // A rest that the end cut short counts too, whoever steps the next frame.
  if (hasRested) {
    engine.PassTime(std::chrono::duration<float>(Clock::now() - previous).count());
  }
}

bool WindowLoop::Rest(std::optional<Clock::time_point> end, Clock::time_point frameStart) {
  std::optional<Clock::time_point> until = end;
  if (const std::optional<double> moment = Engine::Get().GetWakeTime()) {
    const float scale = Service<TimeScale>().value;
    // A stopped clock reaches no moment.
    if (scale > 0) {
      // The clock stands where it stood when the frame began, not after its work and its sleep.
      const double seconds = std::max(0.0, (*moment - Time::Now()) / scale);
      const Clock::time_point at =
          frameStart + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(std::min(seconds, kLongestRest)));
      until = until ? std::min(*until, at) : at;
    }
  }
  const Clock::time_point now = Clock::now();
  if (until && *until <= now) return false;
  const int milliseconds =
      until ? static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*until - now).count())
            : -1;
  // The event stays in the queue, for the next frame.
  if (milliseconds < 0) {
    SDL_WaitEvent(nullptr);
  } else {
    SDL_WaitEventTimeout(nullptr, milliseconds);
  }
  return true;
}

void WindowLoop::SleepUntil(Clock::time_point due) const {
  if (_focused) {
    std::this_thread::sleep_until(due);
    return;
  }
  while (Clock::now() < due && !IsFocusWaiting(_window.GetId())) {
    std::this_thread::sleep_until(std::min(due, Clock::now() + kFocusCheck));
  }
}

void WindowLoop::Step(float seconds) {
  HandleEvents();
  Engine::Get().Step(seconds);
  SyncSdlTextEntry(_mapping);
  FollowSleepSetting(Engine::Get().Display);
}

void WindowLoop::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Engine::Get().Quit();
    // Another window of the process, such as a tool's, speaks for itself.
    const bool own = event.type == SDL_WINDOWEVENT && event.window.windowID == _window.GetId();
    if (own && IsFocusEvent(event, true)) _focused = true;
    if (own && IsFocusEvent(event, false)) _focused = false;
    if (own && MayHaveLostItsPicture(event.window.event)) {
      FollowWindowSize();
      Service<Renderer>().ShowAgain();
      Engine::MarkChanged();
    }
    HandleSdlEvent(event, _mapping);
  }
  // Once uncovered, the window's whole picture is shown again.
  if (_window.FollowVisibility() && !_window.IsOutOfSight()) {
    Service<Renderer>().ShowAgain();
    Engine::MarkChanged();
  }
}

bool WindowLoop::IsOutOfSight() const { return _window.IsOutOfSight(); }

void WindowLoop::FollowWindowSize() {
  Engine::Get().SetScreen(_window.GetScreenArea().ToRect().Size(), Engine::Get().GetSafeInsets());
}

}  // namespace meridian
