#pragma once

#include "story/driver/stage/layers/layer.h"

namespace meridian {
class CanvasScaler;
}

namespace meridian::story {

/// Fits the stage's canvas to the screen. Its rectangle is the area that images are placed in.
class ScalingLayer : public Component, public virtual ILayer {
 public:
  static void Describe(Schema<ScalingLayer>& schema);

  /// Fills the screen. On an oblong one the area is lowered, which keeps heads in view.
  void Optimize(bool force);
  /// Shows the reference's whole height.
  void Expand(bool force);
  /// Whether the screen is clearly shorter than the reference for its width.
  bool GetIsOblong() const;

  std::string GetName() const override { return Object().GetName(); }
  Rect GetRect() const override { return _rect; }
  Vec3 GetPosition() const override { return Object().GetLocalPosition(); }
  void Show() override {}
  void Hide() override {}

  float AspectRatioError = 0.05f;
  /// With the former area and the present one.
  Event<Rect, Rect> OnAreaChanged;

 private:
  void Awake() override;
  void Refit();
  bool FitsWidth() const;
  void Fit(bool width, float drop);

  Vec2 _referenceAspectRatio{9, 16};
  bool _matchWidthOnOblong = false;
  Ref<CanvasScaler> _scaler;
  Rect _rect;
};

}  // namespace meridian::story
