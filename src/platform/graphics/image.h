#pragma once

#include "platform/graphics/graphic.h"
#include "platform/graphics/sprite.h"

namespace meridian {

/// `Sliced` keeps the sprite's border unstretched, and is `Simple` for a sprite that has none.
enum class ImageType { Sliced, Simple, Tiled, Filled };
/// `Contain` shows the whole sprite in its own shape; `Cover` fills the box and crops the rest.
enum class ImageFit { Stretch, Contain, Cover };
/// The edge that a fill grows from. `Radial` runs clockwise from the top.
enum class FillMethod { Left, Right, Bottom, Top, Radial };

EnumNames<ImageType> NamesOf(ImageType);
EnumNames<ImageFit> NamesOf(ImageFit);
EnumNames<FillMethod> NamesOf(FillMethod);

/// A sprite, or a plain colour when it has none.
class Image : public Graphic {
 public:
  static void Describe(Schema<Image>& schema);

  Image() : Graphic(/*raycastTarget=*/true) {}

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(const Sprite& sprite);
  ImageType GetType() const { return _type; }
  void SetType(ImageType type) { ChangeMesh(_type, type); }
  ImageFit GetFit() const { return _fit; }
  void SetFit(ImageFit fit) { ChangeMesh(_fit, fit); }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { ChangeMesh(_fillMethod, method); }
  /// From 0 to 1; it counts only for the `Filled` type.
  float GetFillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { ChangeMesh(_fillAmount, amount > 0 ? Clamp01(amount) : 0); }
  /// Scales the border of a sliced sprite, and the tiles of a tiled one.
  float GetBorderScale() const { return _borderScale; }
  void SetBorderScale(float scale) { ChangeMesh(_borderScale, scale); }
  /// Which part of the sprite `Cover` keeps: (0.5, 1) is the middle of its top.
  Vec2 GetFocus() const { return _focus; }
  void SetFocus(Vec2 focus) { ChangeMesh(_focus, focus); }

  /// Gives the object the sprite's own size.
  void SetNativeSize();

  float GetPreferredWidth() const override { return _sprite.GetSize().x; }
  float GetPreferredHeight(float /*width*/) const override { return _sprite.GetSize().y; }
  std::string FindFault() const override;

 protected:
  void Awake() override;
  void BuildMesh(Mesh& mesh, float pixelsPerUnit) const override;

 private:
  Rect GetFittedRect() const;
  Rect GetShownRect(const Rect& fitted) const;
  void AddCropped(Mesh& mesh, const Rect& rect, const Rect& uv, const Rect& shown) const;
  void AddSlices(Mesh& mesh, const Rect& rect, const Rect& shown) const;
  void AddTiles(Mesh& mesh, const Rect& rect) const;
  void AddSector(Mesh& mesh, const Rect& rect) const;

  Sprite _sprite;
  ImageType _type = ImageType::Sliced;
  ImageFit _fit = ImageFit::Stretch;
  FillMethod _fillMethod = FillMethod::Left;
  float _fillAmount = 1;
  float _borderScale = 1;
  Vec2 _focus{0.5f, 0.5f};
  /// Follows the size of every sprite that it is given.
  bool _nativeSize = false;
  /// Says that a white box is meant, and is no picture gone missing.
  bool _plain = false;
  bool _isAwake = false;
};

/// A texture, or a part of one. Draws nothing while it has none.
class RawImage : public Graphic {
 public:
  static void Describe(Schema<RawImage>& schema);

  RawImage() : Graphic(/*raycastTarget=*/true) {}

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture);
  const Rect& GetUvRect() const { return _uvRect; }
  void SetUvRect(const Rect& uv) { ChangeMesh(_uvRect, uv); }

  /// One unit for each pixel shown.
  void SetNativeSize() { Object().SetSize(GetNativeSize()); }

  float GetPreferredWidth() const override { return GetNativeSize().x; }
  float GetPreferredHeight(float /*width*/) const override { return GetNativeSize().y; }

 protected:
  void BuildMesh(Mesh& mesh, float pixelsPerUnit) const override;

 private:
  Vec2 GetNativeSize() const;

  std::shared_ptr<Texture> _texture;
  Rect _uvRect{0, 0, 1, 1};
};

}  // namespace meridian
