#include "story/driver/stage/images/image_renderer.h"

namespace meridian::story {

ImageRenderer::ImageRenderer(MaterialType type) {
  SetMaterial(MaterialFactory::Create(type));
  ApplyColor(ColorProperty::Create());
}

void ImageRenderer::ApplyColor(const ColorProperty& property) {
  SetShaderFloat("_Opaque", property.Opacity);
  SetShaderFloat("_Brightness", property.Brightness);
  SetShaderFloat("_MonochromeRatio", property.MonochromeRatio);
  SetShaderColor("_BgColor", property.BgColor);
  SetShaderColor("_ShadeColor", property.ShadeColor);
  SetShaderInt("_SaturationFlag", property.SaturationFlag ? 1 : 0);
  SetShaderColor("_SaturationColor", property.SaturationColor);
  SetShaderFloat("_SaturationRatio", property.SaturationRatio);
}

}  // namespace meridian::story
