#pragma once

#include "platform/scene/component.h"

namespace meridian {

/// Keeps a canvas's children under one root, "ContentX", that is fitted to the usable screen.
class SetCanvasBounds : public Component {
 public:
  static constexpr char CONTENT_ROOT_NAME[] = "ContentX";

  /// Whether the screen has the shape 1125:2436.
  static bool IsIPhoneX();
  /// The whole screen, in pixels.
  static Rect GetSafeArea();

  void ApplySafeArea(const Rect& area);

 private:
  void Awake() override;
  void Update() override;
  /// The safe area changes only with the window's events.
  bool CanRest() override { return true; }
  void OnChildrenChanged() override;

  Ref<GameObject> _root;
  Rect _lastSafeArea;
};

/// Shrinks its rectangle on a screen of the shape 1125:2436.
class iPhoneXSafeAreaHeightFitter : public Component {
 public:
  static constexpr float HEIGHT_RATIO = 2202.f / 2436.f;

 private:
  Routine Start() override;
};

/// Stretches a background so that it covers a screen that is wider or taller than the standard.
/// Its tag is `ImageFit`.
class ImageFitter : public Component {
  Routine Start() override;
};

/// Moves its object to `position` on a screen at least `minAspect` times as wide as it is high,
/// where the room beside a figure can take what stands over him on a narrower one; back on a
/// narrower screen, it stands where it was laid out. It follows the window's changes of shape.
class WideScreenPosition : public Component {
 public:
  static void Describe(Schema<WideScreenPosition>& schema);

 private:
  void Awake() override;
  void Place();

  float _minAspect = 1;
  Vec2 _position;
  Vec2 _authored;
};

}  // namespace meridian
