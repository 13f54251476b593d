#pragma once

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
  /// Until the window is closed or the game quits, or for at most `frames`.
  void Run(std::optional<int> frames = {});
  /// One frame, for a caller that keeps the time itself.
  void Step(float seconds);

 private:
  void HandleEvents();
  void FollowWindowSize();

  Window& _window;
  WindowMapping _mapping;
};

}  // namespace meridian
