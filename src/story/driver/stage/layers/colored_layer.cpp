/*
 * Each setter writes to the one shared ColorProperty and then calls ApplyColor, through which the
 * derived class passes the whole state on.
 */
#include "story/driver/stage/layers/colored_layer.h"

namespace meridian::story {

void ColoredLayer::ResetColor() {
  _property->Reset();
  ApplyColor();
}

void ColoredLayer::SetOpacity(float opacity) {
  _property->Opacity = opacity;
  ApplyColor();
}

void ColoredLayer::SetBrightness(float brightness) {
  _property->Brightness = brightness;
  ApplyColor();
}

void ColoredLayer::SetMonochromeRatio(float ratio) {
  _property->MonochromeRatio = ratio;
  ApplyColor();
}

void ColoredLayer::SetMonochrome(Color backColor, Color shadeColor, float ratio) {
  _property->BgColor = backColor;
  _property->ShadeColor = shadeColor;
  // Stores the ratio and applies it together with both colours, so they take effect in a single
  // ApplyColor.
  SetMonochromeRatio(ratio);
}

void ColoredLayer::SetSaturation(Color saturation, float ratio) {
  _property->SaturationFlag = true;
  _property->SaturationColor = saturation;
  _property->SaturationRatio = ratio;
  ApplyColor();
}

void ColoredLayer::UnsetSaturation() {
  // Only the flag is dropped; the colour and ratio stay stored.
  _property->SaturationFlag = false;
  ApplyColor();
}

}  // namespace meridian::story
