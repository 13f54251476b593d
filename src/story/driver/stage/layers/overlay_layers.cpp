/*
 * Draws the full-screen filter and flash by setting the material of a graphic. The filter keeps
 * one material and switches its type and colour together, and the fader varies only the alpha of a
 * flat colour. Both disable the graphic when there is nothing to draw.
 */
#include "story/driver/stage/layers/overlay_layers.h"

#include "foundation/floats.h"
#include "platform/graphics/screen_space.h"
#include "platform/scene/templates/schema.h"
#include "story/driver/stage/images/image_renderer.h"

namespace meridian::story {

MERIDIAN_COMPONENT(FilterLayer);
MERIDIAN_COMPONENT(ScreenFader);
MERIDIAN_COMPONENT(EffectLayer);

void FilterLayer::Describe(Schema<FilterLayer>& schema) {
  schema.Field("_layerName", &FilterLayer::_layerName);
}

Graphic& FilterLayer::GetImage() const { return *GetComponent<Graphic>(); }

// Switches only the graphic, so the object stays active, unlike the fader's Show and Hide, which
// switch the object itself.
void FilterLayer::Show() { GetImage().SetEnabled(true); }

void FilterLayer::Hide() { GetImage().SetEnabled(false); }

void FilterLayer::ResetColor() {
  _colorProperty.Reset();
  // Neutralises the material but leaves the graphic enabled or disabled as it was.
  SetFilter(NoFilter, Color::Clear());
}

void FilterLayer::SetOpacity(float opacity) {
  _colorProperty.Opacity = opacity;
  // Changes the colour alone; the filter type and the visibility stay as they are.
  GetImage().GetMaterial()->SetColor(Material::kMainColor, Color::Black().WithAlpha(opacity));
}

void FilterLayer::SetBrightness(float brightness) {
  if (brightness >= 1) return Hide();
  _colorProperty.Brightness = brightness;
  SetFilter(DarknessFilter, Color::Black().WithAlpha(brightness));
  Show();
}

void FilterLayer::SetSaturation(Color saturation, float ratio) {
  // The ratio serves only as a switch here and never reaches the material.
  if (IsZero(ratio)) return Hide();
  _colorProperty.SaturationColor = saturation;
  SetFilter(BloomFilter, saturation);
  Show();
}

void FilterLayer::SetFilter(int type, Color color) {
  Material& material = *GetImage().GetMaterial();
  material.SetInt(FilterTypeName, type);
  material.SetColor(Material::kMainColor, color);
}

void ScreenFader::Describe(Schema<ScreenFader>& schema) {
  schema.Field("_name", &ScreenFader::_name);
}

void ScreenFader::Awake() {
  _image = GetComponent<Graphic>();
  _image->SetMaterial(MaterialFactory::Create(MaterialType::Fader));
  // Needs the image and its material from the lines above, since it writes a colour of alpha 0 and
  // disables the graphic.
  UnsetSaturation();
}

void ScreenFader::SetSaturationRatio(float ratio) {
  _ratio = ratio;
  _image->GetMaterial()->SetColor(Material::kMainColor, SaturationColor.WithAlpha(ratio));
  // A clear panel would still cost a pass over the whole screen.
  _image->SetEnabled(ratio > 0);
}

void ScreenFader::SetSaturation(Color saturation, float ratio) {
  // Must be stored first, because SetSaturationRatio builds the material's colour from it. Red
  // with ratio 0.5 gives red at alpha 0.5.
  SaturationColor = saturation;
  SetSaturationRatio(ratio);
}

Rect EffectLayer::GetRect() const { return GetScreenRect(Object()); }

}  // namespace meridian::story
