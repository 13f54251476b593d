#pragma once

#include <optional>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"

namespace meridian {

class Scrollbar;

/// Moves its content within the content's parent, the viewport, which it clips. A drag across its
/// own direction goes to an enclosing scroll view. Disabling it stops all scrolling. A subclass
/// that overrides a hook or a handler calls the base's.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
 public:
  enum class Movement { Elastic, Clamped, Unrestricted };

  static void Describe(Schema<ScrollView>& schema);

  bool Horizontal = false;
  bool Vertical = true;
  Movement MovementType = Movement::Elastic;
  bool Inertia = true;
  /// Of the content, in units a second.
  Vec2 Velocity{};

  Ref<GameObject> GetContent() const;
  Ref<GameObject> GetViewport() const { return GetContent()->GetParent(); }
  Ref<Scrollbar> GetHorizontalScrollbar() const { return _horizontalScrollbar; }
  Ref<Scrollbar> GetVerticalScrollbar() const { return _verticalScrollbar; }

  /// (0, 1) shows the content's top left corner, (1, 0) its bottom right one. Content that fits is
  /// always at (0, 1). The setters settle pending layouts first and stop the movement.
  Vec2 GetNormalizedPosition() const;
  float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
  float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

  /// Scrolls just far enough to show `descendant`.
  void ScrollIntoView(const GameObject& descendant);
  void StopMovement() { Velocity = {}; }
  bool IsDragging() const { return _drag.has_value(); }

  void OnPotentialDrag(const PointerEvent& event) override;
  bool WantsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(const PointerEvent& event) override;

  /// With the normalised position, late in each frame in which the content moved or either size
  /// changed.
  Event<Vec2> OnValueChanged;

 protected:
  void Awake() override;
  void LateUpdate() override;
  /// Held by the pointer it follows the pointer's speed, and let go it glides until it stops.
  bool CanRest() override { return !_drag && Velocity == Vec2{}; }
  void OnDisable() override;

 private:
  /// The content's anchored positions at normalised positions 1 and 0 of an axis.
  struct Limits {
    float min = 0;
    float max = 0;
  };
  struct Drag {
    Vec2 pointerStart;
    Vec2 contentStart;
  };

  bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
  const Ref<Scrollbar>& GetScrollbar(int axis) const {
    return axis == 0 ? _horizontalScrollbar : _verticalScrollbar;
  }
  Limits GetLimits(int axis) const;
  float Confine(int axis, float position) const;
  float GetPosition(int axis) const;
  void SetPosition(int axis, float position);
  void ScrollBy(int axis, float distance);
  void SetNormalized(int axis, float position);
  void AnchorContent();
  void Glide(int axis, float seconds);
  void ReportChange();
  void ShowScrollbar(int axis);

  Ref<GameObject> _content;
  Ref<Scrollbar> _horizontalScrollbar;
  Ref<Scrollbar> _verticalScrollbar;
  std::optional<Drag> _drag;
  Vec2 _lastPosition{};
  Vec2 _lastContentSize{-1, -1};
  Vec2 _lastViewSize{};
  bool _verticalIsGiven = false;
  bool _showingScrollbars = false;
};

}  // namespace meridian
