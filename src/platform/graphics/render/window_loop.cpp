#include "platform/graphics/render/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "foundation/log.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/render/window.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

using Clock = std::chrono::steady_clock;

/// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float kLongestFrameSeconds = 1.0f / 3;

Clock::duration GetFramePeriod(const DisplaySettings& display) {
  const int rate =
      display.targetFrameRate > 0 ? display.targetFrameRate : DisplaySettings().targetFrameRate;
  return Clock::duration(std::chrono::seconds(1)) / rate;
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
  Engine::Get().On(Phase::Render).AddListener(this, [] { Service<Renderer>().Present(); });
  FollowWindowSize();
}

void WindowLoop::ShowFirstPicture() {
  do {
    Step(0);
  } while (Service<Renderer>().IsAwaitingPictures());
  LogInfo("The first picture is shown");
}

void WindowLoop::Run(std::optional<int> frames) {
  Engine& engine = Engine::Get();
  Clock::time_point previous = Clock::now();
  Clock::time_point due = previous;
  for (int64_t frame = 0; !engine.IsQuitRequested() && (!frames || frame < *frames); ++frame) {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(previous, now);
    Step(std::min(elapsed.count(), kLongestFrameSeconds));

    due = std::max(due + GetFramePeriod(engine.Display), Clock::now());
    std::this_thread::sleep_until(due);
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
    if (event.type == SDL_WINDOWEVENT && MayHaveLostItsPicture(event.window.event)) {
      FollowWindowSize();
      Service<Renderer>().ShowAgain();
      Engine::MarkChanged();
    }
    HandleSdlEvent(event, _mapping);
  }
}

void WindowLoop::FollowWindowSize() {
  Engine::Get().SetScreen(_window.GetScreenArea().ToRect().Size(), Engine::Get().GetSafeInsets());
}

}  // namespace meridian
