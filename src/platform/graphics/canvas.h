#pragma once

#include <optional>

#include "platform/graphics/camera.h"

namespace meridian {

/// Draws the graphics below it in hierarchy order. A root canvas (one with a camera, or under no
/// other canvas) makes its object cover the screen. Disabling a canvas hides its graphics.
class Canvas : public DrawComponent {
 public:
  static void Describe(Schema<Canvas>& schema);

  Canvas() : DrawComponent(Role::Canvas) {}

  /// The canvas is shown only while its camera is active and enabled.
  const Ref<Camera>& GetCamera() const { return _camera; }
  void SetCamera(Ref<Camera> camera);

  /// The order among the canvases of one camera. Without a camera it is also the canvas's depth
  /// among the cameras. Setting it takes a nested canvas out of its parent's order and clip.
  int GetSortingOrder() const { return _sortingOrder.value_or(0); }
  void SetSortingOrder(int order) { Change(_sortingOrder, std::optional(order)); }
  bool OverridesSorting() const { return _sortingOrder.has_value(); }
  /// Draws the graphics with a greater z first, and keeps the hierarchy order among equal ones.
  bool SortsByZ() const { return _sortsByZ; }
  void SetSortsByZ(bool sorts) { Change(_sortsByZ, sorts); }

  bool IsRoot() const { return FindOuter() == nullptr; }
  Ref<Canvas> GetRoot() const;
  /// Screen pixels for each unit.
  float GetScaleFactor() const;
  /// The size of the screen in pixels that the root canvas covers: all of it, but within a
  /// portrait column.
  Vec2 GetCoveredSize() const;
  /// Gives a root canvas its size and place now, rather than at the end of the frame.
  void FitToScreen();

 protected:
  void Awake() override;
  void OnEnable() override { FitToScreen(); }
  void LateUpdate() override { FitToScreen(); }
  /// The screen changes only with the window's events.
  bool CanRest() override { return true; }
  void OnParentChanged() override { FitToScreen(); }

 private:
  /// The canvas that this one is nested in; none for a root.
  const Canvas* FindOuter() const;
  /// As a root.
  float GetOwnScaleFactor() const;

  Ref<Camera> _camera;
  std::optional<int> _sortingOrder;
  bool _sortsByZ = false;
};

/// Keeps each root canvas with a scaler at and below its object, on a screen wider than the widest
/// portrait shape, to a centred column of that shape as high as the screen, which it frames as
/// that shape would be. The screens whose art cannot be framed whole on a wide screen take it.
class PortraitColumn : public Component {
 public:
  /// Width over height: a tablet held upright.
  static constexpr float kWidestShape = 0.75f;

  /// Of a screen of that size, the part that the column covers.
  static Vec2 GetColumn(Vec2 screen);
  /// The part that a canvas on `object` covers: the column when the object is in one.
  static Vec2 GetCoveredSize(const GameObject& object, Vec2 screen);
};

/// Chooses the scale of the root canvas on its object. At first, as for a canvas without one, the
/// canvas grows beyond the reference on one side so that the whole reference fits.
class CanvasScaler : public Component {
 public:
  /// After the roles of the drawing's components, so that its canvas finds it without a cast.
  static constexpr int kKind = 6;

  static void Describe(Schema<CanvasScaler>& schema);

  CanvasScaler() : Component(kKind) {}

  Vec2 GetReferenceResolution() const { return _reference; }
  /// 0 keeps the reference's width, 1 its height.
  float GetMatchWidthOrHeight() const { return _match.value_or(0); }
  void SetMatchWidthOrHeight(float match);

  /// For a canvas that covers a part of the screen of that size.
  float GetScaleFactor(Vec2 coveredSize) const;

 private:
  Vec2 _reference{kReferenceWidth, kReferenceHeight};
  std::optional<float> _match;
};

}  // namespace meridian
