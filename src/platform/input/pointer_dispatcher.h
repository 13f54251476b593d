#pragma once

#include <optional>

#include "platform/input/box_collider.h"
#include "platform/input/input.h"

namespace meridian {

/// Turns what the pointer does into calls of the handlers under it. `Input` drives it.
class PointerDispatcher {
 public:
  void Handle(const PointerInput& pointer);
  void TurnWheel(Vec2 position, Vec2 notches);
  /// Ends the press that is under way, if any, without a click.
  void Cancel();

 private:
  struct Gesture {
    PointerEvent event;
    Ref<GameObject> pressed;
    Ref<GameObject> dragged;
    Ref<BoxCollider2D> collider;
    bool leftPressPoint = false;
  };

  void Press(Vec2 position);
  void Move(Vec2 position);
  void TryBeginDrag();
  void End(bool cancelled);

  std::optional<Gesture> _gesture;
};

}  // namespace meridian
