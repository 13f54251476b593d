#pragma once

#include <functional>

#include "platform/scene/math.h"

union SDL_Event;

namespace meridian {

/// Between a window's coordinates (y down) and screen pixels (y up).
struct WindowMapping {
  std::function<Vec2(Vec2)> toScreen;
  std::function<Vec2(Vec2)> toWindow;
};

/// Feeds `Input` with a window's event. Touches arrive as the mouse events that SDL makes of the
/// first finger.
void HandleSdlEvent(const SDL_Event& event, const WindowMapping& mapping);

/// Once a frame: runs the desktop's text entry exactly while a field has the focus.
void SyncSdlTextEntry(const WindowMapping& mapping);

}  // namespace meridian
