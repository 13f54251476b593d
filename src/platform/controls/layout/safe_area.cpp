/*
 * Stretches an object over its parent with insets converted from screen pixels to canvas units.
 * SafeArea insets inwards and fits again when the engine reports a screen change; ScreenFill
 * reaches outwards and checks in LateUpdate. Neither fits anything until its parent lies under a
 * Canvas.
 */
#include "platform/controls/layout/safe_area.h"

#include <algorithm>

#include "platform/graphics/canvas.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

const ObjectAttribute kFillSafe("fill=safe", [](GameObject& object, const FieldValue&) {
  object.Stretch();
  object.GetOrAddComponent<SafeArea>();
});

const ObjectAttribute kFillScreen("fill=screen", [](GameObject& object, const FieldValue&) {
  object.Stretch();
  object.GetOrAddComponent<ScreenFill>();
});

}  // namespace

MERIDIAN_COMPONENT(SafeArea);
MERIDIAN_COMPONENT(ScreenFill);

void SafeArea::Awake() { Engine::Get().OnScreenChanged.AddListener(this, &SafeArea::Fit); }

void SafeArea::Fit() {
  const Ref<GameObject> parent = Object().GetParent();
  const Ref<Canvas> canvas = parent ? parent->GetComponentInParent<Canvas>() : Ref<Canvas>();
  if (!canvas) return;
  // An outer safe area has applied the insets already; adding them here would double them.
  if (parent->GetComponentInParent<SafeArea>()) return Object().Stretch();
  const Insets& pixels = Engine::Get().GetSafeInsets();
  const float scale = canvas->GetScaleFactor();
  // A column away from the screen's sides keeps clear only of what reaches into it.
  const float beside = (Engine::Get().GetScreenSize().x - canvas->GetCoveredSize().x) / 2;
  // With 100 pixels beside the column, a left inset of 130 leaves 30 to keep clear, or 15 units at
  // scale 2.
  const float left = std::max(pixels.left - beside, 0.f);
  const float right = std::max(pixels.right - beside, 0.f);
  Object().Stretch({left / scale, pixels.top / scale, right / scale, pixels.bottom / scale});
}

void ScreenFill::Fit() {
  const Ref<GameObject> parent = Object().GetParent();
  const Ref<Canvas> canvas = parent ? parent->GetComponentInParent<Canvas>() : Ref<Canvas>();
  if (!canvas) return;
  const Vec2 beyond =
      (Engine::Get().GetScreenSize() - canvas->GetCoveredSize()) / (2 * canvas->GetScaleFactor());
  // Negative insets push the edges out past the parent.
  const Insets insets{-beyond.x, -beyond.y, -beyond.x, -beyond.y};
  if (insets == _insets) return;
  _insets = insets;
  Object().Stretch(insets);
}

}  // namespace meridian
