#include "platform/controls/layout/safe_area.h"

#include "platform/graphics/canvas.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

const ObjectAttribute kFillSafe("fill=safe", [](GameObject& object, const FieldValue&) {
  object.Stretch();
  object.GetOrAddComponent<SafeArea>();
});

}  // namespace

MERIDIAN_COMPONENT(SafeArea);

void SafeArea::Awake() { Engine::Get().OnScreenChanged.AddListener(this, &SafeArea::Fit); }

void SafeArea::Fit() {
  const Ref<GameObject> parent = Object().GetParent();
  const Ref<Canvas> canvas = parent ? parent->GetComponentInParent<Canvas>() : Ref<Canvas>();
  if (!canvas) return;
  if (parent->GetComponentInParent<SafeArea>()) return Object().Stretch();
  const Insets& pixels = Engine::Get().GetSafeInsets();
  const float scale = canvas->GetScaleFactor();
  Object().Stretch(
      {pixels.left / scale, pixels.top / scale, pixels.right / scale, pixels.bottom / scale});
}

}  // namespace meridian
