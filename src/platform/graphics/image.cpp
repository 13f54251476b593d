/*
 * Turns a sprite or a texture into the quads of a mesh. `BuildMesh` first fits the picture to the
 * object's box, then finds the part of it to show, and hands both to the routine for the image's
 * type. All but a radial fill end in `AddCropped`, which cuts a quad and its texture coordinates
 * alike. Setters mark the mesh through `ChangeMesh`, and a new sprite size or texture is also
 * announced as a new preferred size.
 */
#include "platform/graphics/image.h"

#include <cmath>
#include <numbers>

#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

/// Tiles grow beyond their size rather than exceed this many along a side.
constexpr float kMaxTiles = 128;

/// The point of the unit square's edge at `turn` (0 to 1, clockwise from the top).
Vec2 PointOnEdge(float turn) {
  const float angle = turn * 2 * std::numbers::pi_v<float>;
  const Vec2 direction{std::sin(angle), std::cos(angle)};
  // Dividing by the larger part pushes the direction from the circle out to the square: a turn of
  // 0.125 gives the corner (1, 1), and 0.25 gives (1, 0.5).
  return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

/// One of the nine cells that `inner` cuts `outer` into.
Rect GetCell(const Rect& outer, const Rect& inner, int column, int row) {
  // Four stops bound three cells along each axis, so `column` and `row` must lie between 0 and 2.
  const std::array stops = {outer.Min(), inner.Min(), inner.Max(), outer.Max()};
  return Rect::FromCorners({stops[column].x, stops[row].y},
                           {stops[column + 1].x, stops[row + 1].y});
}

}  // namespace

MERIDIAN_COMPONENT(Image);
MERIDIAN_COMPONENT(RawImage);

EnumNames<ImageType> NamesOf(ImageType) {
  using enum ImageType;
  return {{"Sliced", Sliced}, {"Simple", Simple}, {"Tiled", Tiled}, {"Filled", Filled}};
}

EnumNames<ImageFit> NamesOf(ImageFit) {
  using enum ImageFit;
  return {{"Stretch", Stretch}, {"Contain", Contain}, {"Cover", Cover}};
}

EnumNames<FillMethod> NamesOf(FillMethod) {
  using enum FillMethod;
  return {{"Left", Left}, {"Right", Right}, {"Bottom", Bottom}, {"Top", Top}, {"Radial", Radial}};
}

void Image::Describe(Schema<Image>& schema) {
  schema.Inherit<Graphic>();
  schema.Element();
  schema.Property("sprite", &Image::GetSprite, &Image::SetSprite);
  schema.Property("type", &Image::GetType, &Image::SetType);
  schema.Property("fit", &Image::GetFit, &Image::SetFit);
  schema.Property("focus", &Image::GetFocus, &Image::SetFocus);
  schema.Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod);
  schema.Property("fillAmount", &Image::GetFillAmount, &Image::SetFillAmount);
  schema.Property("borderScale", &Image::GetBorderScale, &Image::SetBorderScale);
  schema.Field("nativeSize", &Image::_nativeSize);
  schema.Field("plain", &Image::_plain);
}

void Image::Awake() {
  _isAwake = true;
  // `SetSprite` leaves the object's size alone until now, so a sprite given earlier takes effect
  // here, whichever of the two fields was set first.
  if (_nativeSize) SetNativeSize();
}

void Image::SetSprite(const Sprite& sprite) {
  // Compared before `ChangeMesh` overwrites the old sprite. A new sprite of the same size changes
  // the mesh but tells no layout.
  const bool isResized = sprite.GetSize() != _sprite.GetSize();
  ChangeMesh(_sprite, sprite);
  if (!isResized) return;
  if (_nativeSize && _isAwake) SetNativeSize();
  OnPreferredSizeChanged.Invoke();
}

void Image::SetNativeSize() {
  if (_sprite) Object().SetSize(_sprite.GetSize());
}

std::string Image::FindFault() const {
  if (_sprite || _plain || GetMaterial() || GetColor() != Color::White()) return {};
  return "has no picture and shows a white box (say plain=\"true\" if that is meant)";
}

void Image::BuildMesh(Mesh& mesh, float) const {
  const Rect rect = GetFittedRect();
  if (rect.IsEmpty()) return;
  // Without a sprite there is no tile to repeat, and a tiled image is drawn by `AddSlices`.
  if (_type == ImageType::Tiled && _sprite) return AddTiles(mesh, rect);
  if (_type == ImageType::Filled && _fillMethod == FillMethod::Radial) return AddSector(mesh, rect);
  if (_type == ImageType::Simple)
    return AddCropped(mesh, rect, _sprite.GetUv(), GetShownRect(rect));
  AddSlices(mesh, rect, GetShownRect(rect));
}

Rect Image::GetFittedRect() const {
  const Rect& box = Object().GetRect();
  if (_fit == ImageFit::Stretch || !_sprite) return box;
  // A sprite of 100 by 50 in a box of 200 by 200 has scales 2 and 4: `Contain` takes 2 and becomes
  // 200 by 100, `Cover` takes 4 and becomes 400 by 200.
  const Vec2 scales = box.Size() / _sprite.GetSize();
  const bool covers = _fit == ImageFit::Cover;
  const Vec2 size =
      _sprite.GetSize() * (covers ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
  // The focus divides the spare room. Under `Cover` that room is negative: 200 - 400 at a focus of
  // 0.5 starts the picture 100 to the left of the box.
  const Vec2 corner = box.Min() + (box.Size() - size) * _focus;
  return Rect::FromCorners(corner, corner + size);
}

Rect Image::GetShownRect(const Rect& fitted) const {
  Rect shown = fitted.Intersection(Object().GetRect());
  if (_type != ImageType::Filled) return shown;
  // The share is taken of what the box shows, not of the whole fitted picture: 200 visible units
  // at a fill of 0.25 hide 150. A radial fill does not come here, as `BuildMesh` has already dealt
  // with it.
  const Vec2 hidden = shown.Size() * (1 - _fillAmount);
  if (_fillMethod == FillMethod::Right) shown.x += hidden.x;
  if (_fillMethod == FillMethod::Top) shown.y += hidden.y;
  if (_fillMethod == FillMethod::Left || _fillMethod == FillMethod::Right) {
    shown.width -= hidden.x;
  } else {
    shown.height -= hidden.y;
  }
  return shown;
}

void Image::AddCropped(Mesh& mesh, const Rect& rect, const Rect& uv, const Rect& shown) const {
  const Rect part = rect.Intersection(shown);
  // An empty `rect`, such as the cell of a border without width, must leave before `toUv` divides
  // by its size.
  if (part.IsEmpty() || rect.IsEmpty()) return;
  const auto toUv = [&](Vec2 point) {
    // A point keeps its share of the way across: when only the first 25 of 100 units are shown,
    // texture coordinates from 0 to 1 end at 0.25.
    return uv.Min() + (point - rect.Min()) / rect.Size() * uv.Size();
  };
  mesh.AddRect(_sprite.GetTexture(), part, Rect::FromCorners(toUv(part.Min()), toUv(part.Max())),
               GetColor());
}

void Image::AddSlices(Mesh& mesh, const Rect& rect, const Rect& shown) const {
  const Rect inner = _sprite.GetInnerRect(rect, _borderScale);
  const Rect innerUv = _sprite.GetInnerUv();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddCropped(mesh, GetCell(rect, inner, column, row),
                 GetCell(_sprite.GetUv(), innerUv, column, row), shown);
    }
  }
}

void Image::AddTiles(Mesh& mesh, const Rect& rect) const {
  const Vec2 wanted = _sprite.GetSize() * _borderScale;
  // For a width of 1000, a tile 4 wide grows to 1000 / 128 = 7.8125. Since `rect` is not empty,
  // this also keeps a border scale of zero from looping forever.
  const Vec2 tile{std::max(wanted.x, rect.width / kMaxTiles),
                  std::max(wanted.y, rect.height / kMaxTiles)};
  for (int row = 0; row * tile.y < rect.height; ++row) {
    for (int column = 0; column * tile.x < rect.width; ++column) {
      const Vec2 corner = rect.Min() + Vec2(column, row) * tile;
      AddCropped(mesh, Rect::FromCorners(corner, corner + tile), _sprite.GetUv(), rect);
    }
  }
}

void Image::AddSector(Mesh& mesh, const Rect& rect) const {
  const Rect& uv = _sprite.GetUv();
  const auto vertex = [&](Vec2 unit) {
    return Vertex{rect.Min() + unit * rect.Size(), uv.Min() + unit * uv.Size(), GetColor()};
  };
  constexpr float kEighth = 0.125f;
  // Between two eighths the square's edge is straight, so one triangle for each follows it
  // exactly; the repeated last corner makes it a quad. A fill of 0.3 gives wedges ending at 0.125,
  // 0.25 and 0.3.
  for (int step = 0; step * kEighth < _fillAmount; ++step) {
    const Vertex from = vertex(PointOnEdge(step * kEighth));
    const Vertex to = vertex(PointOnEdge(std::min((step + 1) * kEighth, _fillAmount)));
    mesh.AddQuad(_sprite.GetTexture(), {vertex({0.5f, 0.5f}), from, to, to});
  }
}

void RawImage::Describe(Schema<RawImage>& schema) {
  schema.Inherit<Graphic>();
  schema.Element();
  schema.Property("uvRect", &RawImage::GetUvRect, &RawImage::SetUvRect);
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  if (ChangeMesh(_texture, texture)) OnPreferredSizeChanged.Invoke();
}

void RawImage::BuildMesh(Mesh& mesh, float) const {
  if (_texture) mesh.AddRect(_texture, Object().GetRect(), _uvRect, GetColor());
}

Vec2 RawImage::GetNativeSize() const {
  // A negative width or height mirrors the picture, and still counts by its amount.
  return Sprite(_texture).GetSize() * Vec2{std::abs(_uvRect.width), std::abs(_uvRect.height)};
}

}  // namespace meridian
