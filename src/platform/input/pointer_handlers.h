#pragma once

#include <algorithm>

#include "platform/scene/component.h"

// A component takes pointer events by deriving from these. An event goes to the graphic under the
// pointer, or else to its nearest ancestor with an enabled handler of that kind.
namespace meridian {

/// Points are screen pixels, y up.
struct PointerEvent {
  Vec2 position{};
  /// Since the previous event; for the wheel, its notches.
  Vec2 delta{};
  Vec2 pressPosition{};
  /// The object of the graphic that was pressed.
  Ref<GameObject> hit;
  /// The press ends without a release: a drag took it over, or input was locked.
  bool cancelled = false;

  /// `position` and `delta` in the space of `object`.
  Vec2 PositionIn(const GameObject& object) const;
  Vec2 DeltaIn(const GameObject& object) const;
};

class IPointerPressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  /// Follows every `OnPointerDown`, wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~IPointerPressHandler() = default;
};

class IPointerClickHandler {
 public:
  /// Pressed and released on this object with no drag in between.
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

class IDragHandler {
 public:
  /// At the press, for every handler that the drag might go to.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  /// Answering false leaves a drag that starts in `direction` to an ancestor.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

class IWheelHandler {
 public:
  /// Answering false leaves the turn to an ancestor.
  virtual bool OnWheel(const PointerEvent& event) = 0;

 protected:
  ~IWheelHandler() = default;
};

/// Whether `object` itself has an active and enabled `Handler`, one of the four above.
template <class Handler>
bool HasHandler(const GameObject& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    return component->IsActiveAndEnabled() && dynamic_cast<const Handler*>(component.get());
  });
}

/// `hit` or its nearest ancestor that handles presses or clicks.
Ref<GameObject> FindPressTarget(Ref<GameObject> hit);

/// The object of the foremost graphic that takes a press at this screen point.
Ref<GameObject> HitTest(Vec2 screenPoint);

/// Makes the rectangle of `object` take presses, with an invisible graphic if it has none.
void EnsureHitArea(GameObject& object);

}  // namespace meridian
