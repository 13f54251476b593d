/*
 * Turns a recorded page picture into mesh quads and finds text in it. BuildMesh lays the paper
 * first and then passes the shapes, back to front, to ShapeWriter, which has one call operator for
 * each kind. Page space has y running down in CSS pixels, so shapes go through ToLocal into canvas
 * units with y up. Snapping and edge softness depend on pixelsPerUnit, so a mesh fits only the
 * scale it was built for.
 */
#include "platform/web/page_graphic.h"

#include <cmath>
#include <numbers>

#include "foundation/text/unicode.h"
#include "platform/text/glyph_atlas.h"

namespace meridian {
namespace {

constexpr int kCornerSteps = 6;
constexpr float kItalicSlant = 0.2f;
constexpr Rect kNoTexture{};

using Outline = std::array<Vec2, 4 * (kCornerSteps + 1)>;

Rect ToLocal(const Rect& rect) {
  // Turning y over swaps top and bottom, so the lower page corner gives the minimum. A box at (10,
  // 20) of 30 by 40 runs from (20, -120) to (80, -40).
  return Rect::FromCorners(PageGraphic::ToLocal({rect.x, rect.Max().y}),
                           PageGraphic::ToLocal({rect.Max().x, rect.y}));
}

/// The edge of a rounded box, `inset` inside it.
Outline OutlineOf(const Rect& rect, float radius, float inset) {
  constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  const Vec2 half = rect.Size() / 2.f - inset;
  // The radius shrinks with the inset and is held to half the box: with no inset, 100 by 40 with
  // radius 30 gets 20.
  const float round = std::max(std::min({radius - inset, half.x, half.y}), 0.f);
  Outline outline;
  auto point = outline.begin();
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 centre = rect.Center() + kCorners[corner] * (half - round);
    // Both ends of the quarter turn are included, so a corner has seven points and the straight
    // sides appear between corners. Outlines share one count and order, which lets AddBand pair
    // their points by index.
    for (int step = 0; step <= kCornerSteps; ++step) {
      const float angle = (corner + static_cast<float>(step) / kCornerSteps) * std::numbers::pi / 2;
      *point++ = centre + round * Vec2(std::cos(angle), std::sin(angle));
    }
  }
  return outline;
}

/// Adds the shapes of a page to a mesh.
class ShapeWriter {
 public:
  ShapeWriter(Mesh& mesh, float pixelsPerUnit) : _mesh(mesh), _pixelsPerUnit(pixelsPerUnit) {}

  void operator()(const PagePicture::Box& box) {
    const Rect rect = Snap(ToLocal(box.rect));
    if (box.radius <= 0) return _mesh.AddRect(nullptr, rect, kNoTexture, box.color);
    // Each edge fades over one pixel, which smooths the curves.
    const float soft = 0.5f / _pixelsPerUnit;
    const float line = box.lineWidth * PageGraphic::kScale;
    const auto at = [&](float inset) {
      return OutlineOf(rect, box.radius * PageGraphic::kScale, inset);
    };
    const Color clear = box.color.WithAlpha(0);
    AddBand(at(-soft), clear, at(soft), box.color);
    if (line > 0) {
      // With a line of 2 and soft at 0.5, the edge fades in from -0.5 to 0.5, is solid to 1.5 and
      // fades out by 2.5. The max keeps a very thin line from turning the solid band inside out.
      AddBand(at(soft), box.color, at(std::max(line - soft, soft)), box.color);
      AddBand(at(std::max(line - soft, soft)), box.color, at(line + soft), clear);
    } else {
      // An outline shrunk to one point turns the last band into a fan that fills the middle.
      Outline centre;
      centre.fill(rect.Center());
      AddBand(at(soft), box.color, centre, box.color);
    }
  }

  void operator()(const PagePicture::Image& image) {
    const Rect rect = ToLocal(image.rect);
    const Rect tile = ToLocal(image.tile);
    // The shown part as fractions of the tile: 25 to 75 of a tile from 0 to 100 gives 0.25 to
    // 0.75.
    const Rect uv = Rect::FromCorners((rect.Min() - tile.Min()) / tile.Size(),
                                      (rect.Max() - tile.Min()) / tile.Size());
    _mesh.AddRect(image.texture, rect, uv, Color::White());
  }

  void operator()(const PagePicture::Word& word) {
    const float size = word.size * PageGraphic::kScale;
    Vec2 pen = PageGraphic::ToLocal({word.rect.x, word.baseline});
    for (const char32_t character : ToUtf32(word.text)) {
      const Font::Glyph glyph = word.font->FindGlyph(character);
      // Only the drawn position is snapped. The pen keeps its fraction, so rounding does not add
      // up along a word.
      if (!IsWhiteSpace(character)) AddGlyph(word, glyph, size, Snap(pen));
      pen.x += glyph.advance * size;
    }
  }

 private:
  Vec2 Snap(Vec2 point) const {
    const Vec2 pixels = point * _pixelsPerUnit;
    return Vec2(std::round(pixels.x), std::round(pixels.y)) / _pixelsPerUnit;
  }

  Rect Snap(const Rect& rect) const {
    return Rect::FromCorners(Snap(rect.Min()), Snap(rect.Max()));
  }

  void AddBand(const Outline& outer, Color outerColor, const Outline& inner, Color innerColor) {
    for (std::size_t i = 0; i < outer.size(); ++i) {
      const std::size_t next = (i + 1) % outer.size();
      _mesh.AddQuad(nullptr, {{{outer[i], {}, outerColor},
                               {outer[next], {}, outerColor},
                               {inner[next], {}, innerColor},
                               {inner[i], {}, innerColor}}});
    }
  }

  void AddGlyph(const PagePicture::Word& word, const Font::Glyph& glyph, float size, Vec2 pen) {
    constexpr float kLargestGlyphPixels = 400;
    // Size times scale is the font size in pixels for the atlas, and dividing by scale leads back
    // to canvas units. At size 100 and 6 pixels a unit, scale drops to 4, so a 400-pixel glyph is
    // stretched.
    const float scale = std::min(_pixelsPerUnit, kLargestGlyphPixels / size);
    const auto& entry = Service<GlyphAtlas>().Find(glyph, size * scale, 0);
    if (!entry.texture) return;
    Quad quad = Mesh::MakeQuad(entry.bounds, entry.uv, word.color);
    for (Vertex& corner : quad) {
      // The quad is still relative to the baseline, so a point 10 above it moves 2 to the right
      // and one on it stays.
      if (word.italic) corner.position.x += corner.position.y * kItalicSlant;
      corner.position = pen + corner.position / scale;
    }
    _mesh.AddQuad(entry.texture, quad);
  }

  Mesh& _mesh;
  float _pixelsPerUnit;
};

}  // namespace

void PageGraphic::BuildMesh(Mesh& mesh, float pixelsPerUnit) const {
  if (_paper.a > 0) mesh.AddRect(nullptr, Object().GetRect(), kNoTexture, _paper);
  if (!_picture) return;
  ShapeWriter writer(mesh, pixelsPerUnit);
  for (const auto& shape : _picture->shapes) std::visit(writer, shape);
}

std::string PageGraphic::GetText() const {
  std::string text;
  if (!_picture) return text;
  for (const auto& shape : _picture->shapes) {
    if (const auto* word = std::get_if<PagePicture::Word>(&shape)) text += word->text;
  }
  return text;
}

std::optional<Vec2> PageGraphic::FindText(std::string_view text) const {
  // The offset counts bytes of the joined words. For "oW" in "Hel", "lo", "World" it is 4; taking
  // off 3 leaves 1, which falls in "lo".
  std::size_t offset = GetText().find(text);
  if (!_picture || offset == std::string::npos) return std::nullopt;
  for (const auto& shape : _picture->shapes) {
    const auto* word = std::get_if<PagePicture::Word>(&shape);
    if (!word) continue;
    if (offset < word->text.size()) return word->rect.Center();
    offset -= word->text.size();
  }
  return std::nullopt;
}

}  // namespace meridian
