/*
 * Holds two materials for a picture, the stage's shader and a plain one, and draws with the plain
 * one while the stage's settings would change nothing. The float, int, colour and vector setters
 * all end in `SetShaderVector`, which makes that choice again after each write, and `AddPicture`
 * follows it.
 */
#include "story/driver/stage/images/image_renderer.h"

namespace meridian::story {

ImageRenderer::ImageRenderer(MaterialType type) {
  // The material must be set first, since `ApplyColor` writes to it.
  SetMaterial(MaterialFactory::Create(type));
  ApplyColor(ColorProperty::Create());
}

void ImageRenderer::SetShaderVector(std::string_view name, Material::Vector value) {
  GetMaterial()->SetVector(name, value);
  ChooseShader();
}

void ImageRenderer::SetShaderTextureOffset(std::string_view name, Vec2 offset) {
  GetMaterial()->SetTextureOffset(name, offset);
  // Both materials get the offset, so a scrolled picture does not jump when the choice between
  // them changes.
  _plainMaterial->SetTextureOffset(name, offset);
}

void ImageRenderer::ChooseShader() {
  const Material& material = *GetMaterial();
  const auto isOff = [&](const char* name) { return material.GetFloat(name) == 0; };
  constexpr std::array kSwitches = {"_MonochromeRatio", "_SaturationFlag", "_BlendRatio",
                                    "_SlantFlag", "_GhostRatio"};
  // One setting off neutral is enough: a blend ratio of 0.2 during a blink brings the stage's
  // shader back. The quads carry their material, so a new answer needs a new mesh.
  ChangeMesh(_isPlain, material.GetFloat("_Opaque") == 1 && material.GetFloat("_Brightness") == 1 &&
                           material.GetColor("_ColorDodge").a == 0 &&
                           std::ranges::all_of(kSwitches, isOff));
}

void ImageRenderer::AddPicture(Mesh& mesh, const Rect& rect, const Rect& uv) const {
  mesh.AddQuad(GetTexture(), Mesh::MakeQuad(rect, uv, GetColor()),
               _isPlain ? _plainMaterial : nullptr);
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
