/*
 * Draws one part of a figure: a sprite, or a crop of it, as a quad with an optional mirrored strip
 * below. `SetSprite` sizes the object from the crop and `Scale`, and `BuildMesh` fills that rect
 * with the matching part of the texture.
 */
#include "story/driver/stage/images/character_renderer.h"

#include "platform/scene/templates/schema.h"

namespace meridian::story {

MERIDIAN_COMPONENT(CharacterRenderer);

void CharacterRenderer::Describe(Schema<CharacterRenderer>& schema) {
  schema.Field("BaseSprite", &CharacterRenderer::BaseSprite);
  schema.Field("RectInSprite", &CharacterRenderer::RectInSprite);
  schema.Field("Scale", &CharacterRenderer::Scale);
  schema.Field("Hem", &CharacterRenderer::Hem);
}

void CharacterRenderer::SetSprite(const Sprite& sprite) {
  ChangeMesh(BaseSprite, sprite);
  Object().SetSize(GetSizeOfImageOnScreen());
}

Vec2 CharacterRenderer::GetTextureSize() const {
  return {BaseSprite.GetTexture()->GetWidth(), BaseSprite.GetTexture()->GetHeight()};
}

Vec2 CharacterRenderer::GetCropSize() const {
  if (!BaseSprite) return {0, 0};
  if (!RectInSprite.IsEmpty()) return RectInSprite.Size();
  // UVs are fractions of the texture: a sprite spanning 0.5 of 2048 pixels is 1024 wide.
  return BaseSprite.GetUv().Size() * GetTextureSize();
}

Rect CharacterRenderer::GetTextureUvs() const {
  if (!BaseSprite) return {};
  const Rect& whole = BaseSprite.GetUv();
  if (RectInSprite.IsEmpty()) return whole;
  // A crop always starts at the sprite's top edge.
  const Vec2 size = RectInSprite.Size() / GetTextureSize();
  // v grows upwards, so the crop begins its own height below the sprite's top: 512 of 2048 pixels
  // under a top at 1 start at 0.75.
  return {whole.x + RectInSprite.x / GetTextureSize().x, whole.Max().y - size.y, size.x, size.y};
}

void CharacterRenderer::BuildMesh(Mesh& mesh, float /*pixelsPerUnit*/) const {
  const Rect& rect = Object().GetRect();
  if (!BaseSprite || rect.IsEmpty()) return;
  const Rect uv = GetTextureUvs();
  AddPicture(mesh, rect, uv);
  if (!_showsHem || Hem <= 0) return;
  // Converts the hem from units to UV: 50 under a rect 1000 high that shows 0.8 of the texture
  // takes 0.04.
  const float uvHem = uv.height * Hem / rect.height;
  // The negative height flips the strip, so its top edge meets the picture's bottom edge at the
  // same texture row.
  AddPicture(mesh, {rect.x, rect.y - Hem, rect.width, Hem}, {uv.x, uv.y + uvHem, uv.width, -uvHem});
}

}  // namespace meridian::story
