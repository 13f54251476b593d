#pragma once

#include "platform/graphics/sprite.h"
#include "story/driver/stage/images/image_renderer.h"

namespace meridian::story {

/// The body or the face of a character.
class CharacterRenderer : public ImageRenderer {
 public:
  static void Describe(Schema<CharacterRenderer>& schema);

  CharacterRenderer() : ImageRenderer(MaterialType::Character) {}

  /// Also gives the object the picture's size.
  void SetSprite(const Sprite& sprite);
  Vec2 GetSizeOfImageOnScreen() const { return GetCropSize() * Scale; }
  std::shared_ptr<Texture> GetTexture() const override { return BaseSprite.GetTexture(); }
  Rect GetTextureUvs() const;
  void ShowHem(bool show) { ChangeMesh(_showsHem, show); }

  Sprite BaseSprite;
  /// A crop in pixels, from the sprite's top left; an empty one means the whole sprite.
  Rect RectInSprite;
  /// Units per pixel.
  float Scale = 1;
  /// How far the picture goes on, mirrored, below its bottom edge, so that a hop shows no cut.
  float Hem = 0;

 private:
  void BuildMesh(Mesh& mesh, float pixelsPerUnit) const override;
  Vec2 GetTextureSize() const;
  Vec2 GetCropSize() const;

  bool _showsHem = false;
};

}  // namespace meridian::story
