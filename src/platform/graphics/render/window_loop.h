#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/input/sdl_input.h"
#include "platform/scene/ref.h"

namespace meridian {

class Window;

/// Runs the engine in a window, in real time: feeds it the window's events, and draws the frames
/// that changed.
class WindowLoop : public Tracked {
 public:
  /// Gives the engine the window's screen at once, so that the game can be launched before `Run`.
  explicit WindowLoop(Window& window);

  /// Runs frames, which take none of the game's time, until the window shows something.
  void ShowFirstPicture();
  /// Until the window is closed or the game quits, or for at most `frames`. Out of focus the
  /// frames come at the background rate, and in focus again at the full rate at once. Without a
  /// count, a frame at rest is followed by a sleep until input or the next timer.
  void Run(std::optional<int> frames = {});
  /// The same for `seconds` of real time.
  void RunFor(double seconds);
  bool IsFocused() const { return _focused; }
  bool IsOutOfSight() const;
  /// The frames that `Run` stepped, of all its runs.
  int64_t GetFramesRun() const { return _framesRun; }
  /// One frame, for a caller that keeps the time itself.
  void Step(float seconds);

 private:
  void RunUntil(const std::function<bool(int64_t frame)>& isOver,
                std::optional<std::chrono::steady_clock::time_point> end, bool mayRest);
  /// After a frame at rest that began at `frameStart`: sleeps until an event comes, the engine's
  /// next timer is due, or `end`. Whether it slept.
  bool Rest(std::optional<std::chrono::steady_clock::time_point> end,
            std::chrono::steady_clock::time_point frameStart);
  void HandleEvents();
  void FollowWindowSize();
  /// Sleeps until `due`, and wakes early when the window takes the focus.
  void SleepUntil(std::chrono::steady_clock::time_point due) const;

  Window& _window;
  WindowMapping _mapping;
  bool _focused = true;
  int64_t _framesRun = 0;
};

}  // namespace meridian
