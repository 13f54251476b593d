#pragma once

#include "platform/graphics/render/geometry.h"
#include "platform/scene/game_object.h"

// Screen points are pixels from the bottom left. Each function sees the object through the camera
// that draws it.
namespace meridian {

/// From the object's own space to the screen.
Affine GetLocalToScreen(const GameObject& object);
Vec2 LocalToScreen(const GameObject& object, Vec2 local);
/// The origin while the object is scaled to nothing.
Vec2 ScreenToLocal(const GameObject& object, Vec2 screen);
/// The upright box around the object's rectangle.
Rect GetScreenRect(const GameObject& object);

}  // namespace meridian
