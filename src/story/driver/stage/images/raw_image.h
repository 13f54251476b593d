#pragma once

#include <memory>
#include <string>

#include "platform/graphics/texture.h"
#include "story/driver/stage/images/image_renderer.h"
#include "story/driver/stage/images/novel_image.h"

namespace meridian::story {

class RawImageRenderer : public ImageRenderer {
 public:
  RawImageRenderer() : ImageRenderer(MaterialType::GenericImage) {}

  std::shared_ptr<Texture> GetTexture() const override { return _texture; }
  /// `scale` is in units per pixel.
  void SetTexture(std::shared_ptr<Texture> texture, float scale);
  Vec2 GetSize() const { return Object().GetSize(); }

 private:
  void BuildMesh(Mesh& mesh, float pixelsPerUnit) const override;

  std::shared_ptr<Texture> _texture;
};

/// A background or a cut-in. It scrolls, and a rotation turns the picture inside a quad that stays
/// upright, so that no corner of the screen is uncovered.
class RawImage2D : public INovelImage {
 public:
  /// Its object must have a `RawImageRenderer` with a texture.
  void Init();
  void SetTextureOffset(float x, float y);

  Vec3 GetScale() const override { return Object().GetLocalScale() / _originalScale; }
  void SetRotation(Vec3 rotation) override;
  void SetUvScrollVelocity(float dx, float dy) override;

 private:
  void Update() override;
  void SetColorPropertyInner(const ColorProperty& property) override;

  Ref<RawImageRenderer> _renderer;
  bool _isScrolling = false;
  Vec2 _uvScrollVelocity{0, 0};
  Vec2 _uvOffset{0, 0};
};

/// `preferedHeight` is in units; 0 gives one unit for each pixel.
struct CreateRawImageFromBytesService {
  /// From a PNG or JPEG file. Other bytes give no image, and a logged error.
  static Ref<INovelImage> Create(const std::string& imageName, std::string bytes,
                                 float preferedHeight);
  /// The same for bytes that others share.
  static Ref<INovelImage> Create(const std::string& imageName,
                                 std::shared_ptr<const std::string> bytes, float preferedHeight);
  static Ref<INovelImage> CreateRawImage(Ref<GameObject> go, std::shared_ptr<Texture> texture,
                                         float preferedHeight);
};

}  // namespace meridian::story
