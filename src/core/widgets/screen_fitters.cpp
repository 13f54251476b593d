/*
 * Fits layouts to the screen's size and its ratio of width to height. `SetCanvasBounds` gathers
 * its object's children under a root anchored to the safe area; the other components resize, scale
 * or move their own object, `WideScreenPosition` again whenever the screen changes.
 */
#include "core/widgets/screen_fitters.h"

#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

float ScreenAspect() { return Engine::Get().GetScreenSize().x / Engine::Get().GetScreenSize().y; }

const ComponentRegistration<ImageFitter> kImageFit("ImageFit");

}  // namespace

MERIDIAN_COMPONENT(SetCanvasBounds);
MERIDIAN_COMPONENT(iPhoneXSafeAreaHeightFitter);
MERIDIAN_COMPONENT(WideScreenPosition);

// Goes by the ratio alone, about 0.4618 in portrait: 1170 by 2532 (0.4621) passes too, 1080 by
// 2400 (0.45) does not.
bool SetCanvasBounds::IsIPhoneX() { return std::abs(ScreenAspect() - 1125.f / 2436.f) <= 0.001f; }

Rect SetCanvasBounds::GetSafeArea() {
  return Rect::FromCorners({0, 0}, Engine::Get().GetScreenSize());
}

void SetCanvasBounds::Awake() {
  if (!IsEnabled()) return;
  _root = GameObject::Create(CONTENT_ROOT_NAME, Object());
  ApplySafeArea(GetSafeArea());
  OnChildrenChanged();
}

void SetCanvasBounds::ApplySafeArea(const Rect& area) {
  const Vec2 screen = Engine::Get().GetScreenSize();
  _root->SetAnchors(area.Min() / screen, area.Max() / screen);
  _lastSafeArea = area;
}

void SetCanvasBounds::Update() {
  const Rect area = GetSafeArea();
  if (!_root || area == _lastSafeArea) return;
  LogInfo("***** safeArea x:{} y:{} w:{} h:{}", area.x, area.y, area.width, area.height);
  ApplySafeArea(area);
}

void SetCanvasBounds::OnChildrenChanged() {
  if (!_root) return;
  for (const Ref<GameObject>& child : Object().GetChildren()) {
    // The root is itself a child of this object and must not become its own parent.
    if (child != _root) child->SetParent(_root);
  }
}

Routine iPhoneXSafeAreaHeightFitter::Start() {
  if (SetCanvasBounds::IsIPhoneX()) Object().SetSizeDelta(Object().GetSizeDelta() * HEIGHT_RATIO);
  co_return;
}

Routine ImageFitter::Start() {
  const float wider = ScreenAspect() / ScreenManager::StandardAcpectRatio;
  // Stretches one axis and never shrinks the other: 1.25 times the standard ratio gives a y scale
  // of 1.25, 0.8 times gives an x scale of 1.25.
  Object().SetLocalScale(wider > 1 ? Vec3(1, wider, 1) : Vec3(1 / wider, 1, 1));
  co_return;
}

void WideScreenPosition::Describe(Schema<WideScreenPosition>& schema) {
  schema.Field("minAspect", &WideScreenPosition::_minAspect);
  schema.Field("position", &WideScreenPosition::_position);
}

void WideScreenPosition::Awake() {
  // Taken before `Place` can overwrite it; the object returns here when the ratio falls below
  // `_minAspect`.
  _authored = Object().GetAnchoredPosition();
  Place();
  Engine::Get().OnScreenChanged.AddListener(this, &WideScreenPosition::Place);
}

void WideScreenPosition::Place() {
  const Vec2 position = ScreenAspect() >= _minAspect ? _position : _authored;
  if (Object().GetAnchoredPosition() != position) Object().SetAnchoredPosition(position);
}

}  // namespace meridian
