#pragma once

#include "platform/scene/math.h"

namespace meridian::story {

/// How a layer or an image is coloured. `Create` gives the neutral state; a plain one is all zero.
struct ColorProperty {
  static ColorProperty Create();

  void Reset() { *this = Create(); }
  /// This, a layer's own state, seen through that of the master layer.
  ColorProperty Compose(const ColorProperty& master) const;
  bool operator==(const ColorProperty&) const = default;

  float Opacity = 0;
  float Brightness = 0;
  /// Towards a picture in two colours. The lighter of the two goes to the light areas.
  float MonochromeRatio = 0;
  Color BgColor = Color::Clear();
  Color ShadeColor = Color::Clear();
  /// Towards one flat colour.
  bool SaturationFlag = false;
  Color SaturationColor = Color::Clear();
  float SaturationRatio = 0;
};

}  // namespace meridian::story
