/*
 * Holds a layer's colour state in one shared object, so that others can follow it without being
 * told of each change.
 */
#pragma once

#include "story/driver/stage/layers/layer.h"

namespace meridian::story {

/// A layer that keeps a whole colour state, and applies it after every change.
class ColoredLayer : public virtual IColorOperationLayer {
 public:
  ColorProperty GetProperty() const override { return *_property; }
  // Holders see later changes through this pointer, whereas GetProperty returns a copy that stays
  // as it was.
  std::shared_ptr<const ColorProperty> ShareProperty() const { return _property; }

  void ResetColor() override;
  void SetOpacity(float opacity) override;
  void SetBrightness(float brightness) override;
  void SetMonochromeRatio(float ratio) override;
  void SetMonochrome(Color backColor, Color shadeColor, float ratio) override;
  void UnsetMonochrome() override { SetMonochromeRatio(0); }
  void SetSaturation(Color saturation, float ratio) override;
  void UnsetSaturation() override;

 protected:
  virtual void ApplyColor() = 0;

 private:
  // Change it in place and never replace it, or those who called ShareProperty would go on reading
  // the old object.
  std::shared_ptr<ColorProperty> _property =
      std::make_shared<ColorProperty>(ColorProperty::Create());
};

}  // namespace meridian::story
