/*
 * Supplies the neutral colour state, and merges a layer's state with the master's. Opacity and
 * brightness multiply, while monochrome and saturation depend on which side has them on; what no
 * branch touches keeps the layer's value.
 */
#include "story/driver/stage/images/color_property.h"

namespace meridian::story {

ColorProperty ColorProperty::Create() {
  return {.Opacity = 1,
          .Brightness = 1,
          .BgColor = Color::White(),
          .ShadeColor = Color::Black(),
          .SaturationColor = Color::White()};
}

ColorProperty ColorProperty::Compose(const ColorProperty& master) const {
  ColorProperty result = *this;
  result.Opacity *= master.Opacity;
  result.Brightness *= master.Brightness;

  // Ratios of 0.8 and 0.5 give 0.4, which is also the master's weight in the background colour.
  if (const float both = MonochromeRatio * master.MonochromeRatio; both > 0) {
    result.MonochromeRatio = both;
    result.BgColor = Lerp(BgColor, master.BgColor, both);
    result.ShadeColor = Lerp(ShadeColor, master.ShadeColor, 0.5f);
  } else if (master.MonochromeRatio > 0) {
    // The layer has no tint of its own here, so the master's replaces its colours outright.
    result.MonochromeRatio = master.MonochromeRatio;
    result.BgColor = master.BgColor;
    result.ShadeColor = master.ShadeColor;
  }

  if (master.SaturationFlag) {
    result.SaturationFlag = true;
    result.SaturationColor = Lerp(SaturationColor, master.SaturationColor, 0.5f);
    result.SaturationRatio = Lerp(SaturationRatio, master.SaturationRatio, 0.5f);
  }
  return result;
}

}  // namespace meridian::story
