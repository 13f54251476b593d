#include "platform/graphics/canvas.h"

#include <cmath>

#include "platform/scene/templates/schema.h"

namespace meridian {

MERIDIAN_COMPONENT(Canvas);
MERIDIAN_COMPONENT(CanvasScaler);

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Element();
  schema.Optional("camera", &Canvas::_camera);
  schema.Field("sortingOrder", &Canvas::_sortingOrder);
  schema.Field("sortByZ", &Canvas::_sortsByZ);
}

void Canvas::Awake() {
  Engine::Get().OnScreenChanged.AddListener(this, &Canvas::FitToScreen);
  FitToScreen();
}

void Canvas::SetCamera(Ref<Camera> camera) {
  if (Change(_camera, camera)) FitToScreen();
}

const Canvas* Canvas::FindOuter() const {
  if (_camera) return nullptr;
  return static_cast<const Canvas*>(Object().FindKindAbove(static_cast<int>(Role::Canvas)));
}

Ref<Canvas> Canvas::GetRoot() const {
  const Canvas* root = this;
  while (const Canvas* outer = root->FindOuter()) root = outer;
  return Ref(const_cast<Canvas*>(root));
}

float Canvas::GetScaleFactor() const { return GetRoot()->GetOwnScaleFactor(); }

float Canvas::GetOwnScaleFactor() const {
  const Vec2 screen = Engine::Get().GetScreenSize();
  const auto* scaler = static_cast<const CanvasScaler*>(Object().FindKind(CanvasScaler::kKind));
  return scaler ? scaler->GetScaleFactor(screen) : Camera::GetDefaultView(screen).xAxis.x;
}

void Canvas::FitToScreen() {
  if (!IsRoot()) return;
  const Vec2 screen = Engine::Get().GetScreenSize();
  const Affine view = _camera ? _camera->GetView(screen) : Camera::GetDefaultView(screen);
  const float scaleFactor = GetOwnScaleFactor();
  Placement placement{.sizeDelta = screen / scaleFactor, .z = Object().GetPlacement().z};
  Vec2 scale(scaleFactor / view.xAxis.x);
  placement.anchoredPosition = _camera ? Vec2(_camera->Object().GetWorldPosition()) : Vec2{0, 0};

  if (const Ref<GameObject> parent = Object().GetParent()) {
    const std::optional<Affine> toParent = Affine::From(parent->GetWorldMatrix()).Invert();
    if (!toParent) return;
    placement.anchoredPosition =
        toParent->Apply(placement.anchoredPosition) - parent->GetRect().Center();
    scale *= Vec2{toParent->xAxis.x, toParent->yAxis.y};
  }
  placement.scale = {scale, 1};
  Object().SetPlacement(placement);
}

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
  schema.Field("referenceResolution", &CanvasScaler::_reference);
  schema.Field("matchWidthOrHeight", &CanvasScaler::_match);
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  _match = match;
  if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

float CanvasScaler::GetScaleFactor(Vec2 screenSize) const {
  const Vec2 scales = screenSize / _reference;
  if (!_match) return std::min(scales.x, scales.y);
  return std::pow(scales.x, 1 - *_match) * std::pow(scales.y, *_match);
}

}  // namespace meridian
