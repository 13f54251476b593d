/*
 * Tests points against pressable boxes by bringing each point into the object's own space, where
 * the box is an upright rectangle, and finds the box under a press by trying them all.
 */
#include "platform/input/box_collider.h"

#include "platform/graphics/screen_space.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/world.h"

namespace meridian {

MERIDIAN_COMPONENT(BoxCollider2D);

void BoxCollider2D::Describe(Schema<BoxCollider2D>& schema) {
  schema.Field("size", &BoxCollider2D::Size);
  schema.Field("offset", &BoxCollider2D::Offset);
  schema.Field("onPress", &BoxCollider2D::OnPress);
  schema.Field("onRelease", &BoxCollider2D::OnRelease);
}

// A zero size ignores the offset too. Otherwise the offset is the centre: size (4, 2) at offset
// (1, 0) spans (-1, -1) to (3, 1).
Rect BoxCollider2D::GetBox() const {
  if (Size == Vec2(0)) return Object().GetRect();
  return Rect::FromCorners(Offset - Size / 2.f, Offset + Size / 2.f);
}

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
  // A matrix without an inverse, as at zero scale, contains no point.
  const auto toLocal = Affine::From(Object().GetWorldMatrix()).Invert();
  return IsActiveAndEnabled() && toLocal && GetBox().Contains(toLocal->Apply(worldPoint));
}

bool BoxCollider2D::ContainsScreenPoint(Vec2 screenPoint) const {
  const auto toLocal = GetLocalToScreen(Object()).Invert();
  return IsActiveAndEnabled() && toLocal && GetBox().Contains(toLocal->Apply(screenPoint));
}

Ref<BoxCollider2D> FindColliderAt(Vec2 screenPoint) {
  const auto depth = [](const Ref<BoxCollider2D>& box) {
    return box->Object().GetWorldPosition().z;
  };
  Ref<BoxCollider2D> nearest;
  for (const Ref<BoxCollider2D>& box : World::Get().FindObjectsOfType<BoxCollider2D>()) {
    if (!box->ContainsScreenPoint(screenPoint)) continue;
    // At equal depth the box found later wins.
    if (!nearest || depth(box) <= depth(nearest)) nearest = box;
  }
  return nearest;
}

}  // namespace meridian
