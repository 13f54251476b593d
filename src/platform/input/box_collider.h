#pragma once

#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"

namespace meridian {

/// A box in its object's plane that can be pressed without a graphic. Of the enabled boxes under
/// a press, the one with the least world z takes it. Graphics in front do not shield it (the
/// event's `hit` names the foremost); the input lock does.
class BoxCollider2D : public Component {
 public:
  static void Describe(Schema<BoxCollider2D>& schema);

  /// In the object's own space. A size of zero stands for the object's rectangle.
  Vec2 Size{};
  Vec2 Offset{};

  Rect GetBox() const;
  /// Both are false while the collider is disabled.
  bool OverlapPoint(Vec2 worldPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  Event<const PointerEvent&> OnPress;
  /// Follows a press that was not cancelled, wherever the pointer is by then.
  Event<const PointerEvent&> OnRelease;
};

/// The collider that a press at this screen point would reach.
Ref<BoxCollider2D> FindColliderAt(Vec2 screenPoint);

}  // namespace meridian
