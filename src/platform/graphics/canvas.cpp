/*
 * Sizes, places and scales root canvases to cover the screen. FitToScreen leaves nested canvases
 * alone, and GetScaleFactor answers for them with their root's factor. That factor comes from the
 * scaler on the root's object, or else from the default view.
 */
#include "platform/graphics/canvas.h"

#include <cmath>

#include "platform/scene/templates/schema.h"

namespace meridian {

MERIDIAN_COMPONENT(Canvas);
MERIDIAN_COMPONENT(CanvasScaler);
MERIDIAN_COMPONENT(PortraitColumn);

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

// Having a camera makes a canvas a root even below another one. The unchecked cast relies on
// Role::Canvas being the kind of Canvas alone.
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

// A portrait column narrows only a root that has a scaler.
Vec2 Canvas::GetCoveredSize() const {
  const Ref<Canvas> root = GetRoot();
  const Vec2 screen = Engine::Get().GetScreenSize();
  if (!root->Object().FindKind(CanvasScaler::kKind)) return screen;
  return PortraitColumn::GetCoveredSize(root->Object(), screen);
}

float Canvas::GetOwnScaleFactor() const {
  const auto* scaler = static_cast<const CanvasScaler*>(Object().FindKind(CanvasScaler::kKind));
  const Vec2 screen = Engine::Get().GetScreenSize();
  if (!scaler) return Camera::GetDefaultView(screen).xAxis.x;
  return scaler->GetScaleFactor(PortraitColumn::GetCoveredSize(Object(), screen));
}

void Canvas::FitToScreen() {
  if (!IsRoot()) return;
  const Vec2 screen = Engine::Get().GetScreenSize();
  const Affine view = _camera ? _camera->GetView(screen) : Camera::GetDefaultView(screen);
  const float scaleFactor = GetOwnScaleFactor();
  Placement placement{.sizeDelta = GetCoveredSize() / scaleFactor, .z = Object().GetPlacement().z};
  // Turns canvas units into world units: with a scale factor of 1 and a view of 100 pixels for
  // each unit, the object is scaled by 0.01.
  Vec2 scale(scaleFactor / view.xAxis.x);
  placement.anchoredPosition = _camera ? Vec2(_camera->Object().GetWorldPosition()) : Vec2{0, 0};

  if (const Ref<GameObject> parent = Object().GetParent()) {
    // The place and scale so far are in world terms, so the parent's transform is divided out. A
    // parent whose matrix has no inverse leaves the old placement standing.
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

Vec2 PortraitColumn::GetColumn(Vec2 screen) {
  // A 1600 x 1000 screen gives a 750 x 1000 column; one 600 wide keeps its width.
  return {std::min(screen.x, screen.y * kWidestShape), screen.y};
}

Vec2 PortraitColumn::GetCoveredSize(const GameObject& object, Vec2 screen) {
  return object.GetComponentInParent<PortraitColumn>() ? GetColumn(screen) : screen;
}

// An unset match differs from 0, though its getter reports 0 for both. For ratios of 4 and 1,
// unset takes the smaller, 1, while a match of 0 gives 4, 0.5 gives 2 and 1 gives 1.
float CanvasScaler::GetScaleFactor(Vec2 coveredSize) const {
  const Vec2 scales = coveredSize / _reference;
  if (!_match) return std::min(scales.x, scales.y);
  return std::pow(scales.x, 1 - *_match) * std::pow(scales.y, *_match);
}

}  // namespace meridian
