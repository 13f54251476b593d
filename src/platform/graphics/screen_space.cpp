/*
 * Converts between an object's own space, the world and screen pixels. Each conversion goes
 * through GetLocalToScreen, which looks for the camera anew and keeps nothing, so a result holds
 * only until the object, camera or screen changes.
 */
#include "platform/graphics/screen_space.h"

#include "platform/graphics/canvas.h"
#include "platform/scene/world.h"

namespace meridian {
namespace {

Ref<Camera> FindCamera(const GameObject& object) {
  if (const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>()) {
    return canvas->GetRoot()->GetCamera();
  }
  // Outside a canvas the first enabled camera that sees the layer counts; one with a target is
  // passed over.
  for (const Ref<Camera>& camera : World::Get().FindObjectsOfType<Camera>()) {
    if (camera->IsEnabled() && !camera->GetTarget() && camera->SeesLayer(object.GetLayer())) {
      return camera;
    }
  }
  return {};
}

}  // namespace

Affine GetLocalToScreen(const GameObject& object) {
  const Vec2 screen = Engine::Get().GetScreenSize();
  const Ref<Camera> camera = FindCamera(object);
  const Affine view = camera ? camera->GetView(screen) : Camera::GetDefaultView(screen);
  // The right factor applies first: local to world, then world to screen.
  return view * Affine::From(object.GetWorldMatrix());
}

Vec2 LocalToScreen(const GameObject& object, Vec2 local) {
  return GetLocalToScreen(object).Apply(local);
}

Vec2 ScreenToLocal(const GameObject& object, Vec2 screen) {
  const std::optional<Affine> toLocal = GetLocalToScreen(object).Invert();
  return toLocal ? toLocal->Apply(screen) : Vec2{0, 0};
}

Rect GetScreenRect(const GameObject& object) {
  return GetLocalToScreen(object).Apply(Box::From(object.GetRect())).ToRect();
}

}  // namespace meridian
