/*
 * Decodes a picture file into premultiplied levels, and finds from the alpha of its pixels whether
 * it is opaque and, if not, where it shows. The survey sorts the rows given to `Add` into squares
 * and a bounding box, and `Finish` turns these into verdicts and texture coordinates. As `Finish`
 * knows only what was added before it, it has to follow the last band.
 */
#include "platform/graphics/render/mipmaps.h"

#include <algorithm>

namespace meridian {
namespace {

/// Smaller levels would mix the neighbours in an atlas.
constexpr size_t kLevels = 4;

using Pixel [[gnu::may_alias]] = uint32_t;

/// Filtering reaches half a pixel beyond a visible one at the largest level, and a pixel of the
/// smallest level stands for eight.
constexpr int kFilterReach = 16;

// The sanitizers would make these loops the slowest part of a screenshot, and they stay in bounds
// by construction.
__attribute__((no_sanitize("address", "undefined"))) bool IsOpaque(const uint8_t* pixels,
                                                                   size_t bytes) {
  const uint8_t* const end = pixels + bytes;
  for (const uint8_t* pixel = pixels; pixel != end; pixel += Bitmap::kChannels) {
    if (pixel[3] != 255) return false;
  }
  return true;
}

__attribute__((no_sanitize("address", "undefined"))) Bitmap Halve(const Bitmap& from) {
  // Every other channel, with room to add up four pixels.
  constexpr uint32_t kLanes = 0x00ff00ff;
  // Makes the shift by two bits round to the nearest: 1, 2, 2 and 2 add up to 7, and 9 >> 2 is 2,
  // not 1. At most a lane holds 4 * 255 + 2 = 1022, which fits its 16 bits.
  constexpr uint32_t kRounding = 0x00020002;
  Bitmap half{std::max(from.width / 2, 1), std::max(from.height / 2, 1)};
  half.pixels.resize(static_cast<size_t>(half.width) * half.height * Bitmap::kChannels);
  // A side of one pixel has no neighbour, so the same pixel is counted twice instead of reading
  // past the edge.
  const int right = from.width > 1 ? 1 : 0;
  const int below = from.height > 1 ? from.width : 0;
  auto* out = reinterpret_cast<Pixel*>(half.pixels.data());
  for (int y = 0; y < half.height; ++y) {
    // The last row or column of an odd side is left out: 5 pixels give 2, made from the first 4.
    const Pixel* in = reinterpret_cast<const Pixel*>(from.pixels.data()) + 2 * y * from.width;
    for (int x = 0; x < half.width; ++x, in += 2) {
      const uint32_t a = in[0], b = in[right], c = in[below], d = in[below + right];
      const uint32_t even = (a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes);
      const uint32_t odd =
          (a >> 8 & kLanes) + (b >> 8 & kLanes) + (c >> 8 & kLanes) + (d >> 8 & kLanes);
      *out++ = ((even + kRounding) >> 2 & kLanes) | ((odd + kRounding) >> 2 & kLanes) << 8;
    }
  }
  return half;
}

bool CanHalve(const Bitmap& bitmap) { return bitmap.width > 1 || bitmap.height > 1; }

}  // namespace

// Squares are rounded up, so 17 pixels take 2 columns. The bounds start inside out, with the left
// at the width and the right at -1, so that the first visible pixel sets both.
AlphaSurvey::AlphaSurvey(PixelSize size)
    : _size(size),
      _columns((size.width + OpacityCells::kSide - 1) / OpacityCells::kSide),
      _rows((size.height + OpacityCells::kSide - 1) / OpacityCells::kSide),
      _squares(static_cast<size_t>(_columns) * _rows),
      _left(size.width),
      _top(size.height) {}

void AlphaSurvey::Add(const uint8_t* pixels, int top, int count) {
  if (count <= 0) return;
  if (!IsOpaque(pixels, static_cast<size_t>(count) * _size.width * Bitmap::kChannels)) {
    return AddSeeThrough(pixels, top, count);
  }
  for (int row = top / OpacityCells::kSide; row <= (top + count - 1) / OpacityCells::kSide; ++row) {
    // Squares count from the bottom but are laid out from the top edge: of 40 rows, 0 to 15 go to
    // square row 2, and 32 to 39 to square row 0, which is only partly filled.
    SquareAlpha* squares = &_squares[static_cast<size_t>(_rows - 1 - row) * _columns];
    for (int column = 0; column < _columns; ++column) squares[column].isSeen = true;
  }
  _left = 0;
  _right = _size.width - 1;
  _top = std::min(_top, top);
  _bottom = std::max(_bottom, top + count - 1);
}

__attribute__((no_sanitize("address", "undefined"))) void AlphaSurvey::AddSeeThrough(
    const uint8_t* pixels, int top, int count) {
  constexpr int kSide = OpacityCells::kSide;
  _isOpaque = false;
  const uint8_t* pixel = pixels;
  for (int y = top; y < top + count; ++y) {
    SquareAlpha* row = &_squares[static_cast<size_t>(_rows - 1 - y / kSide) * _columns];
    for (int x = 0; x < _size.width; ++x, pixel += Bitmap::kChannels) {
      SquareAlpha& square = row[x / kSide];
      // Alpha 128 sets both flags, 0 only the second and 255 only the first.
      square.isSeen |= pixel[3] != 0;
      square.isSeeThrough |= pixel[3] != 255;
      if (pixel[3] == 0) continue;
      _left = std::min(_left, x);
      _right = std::max(_right, x);
      _top = std::min(_top, y);
      _bottom = std::max(_bottom, y);
    }
  }
}

void AlphaSurvey::Finish(Mipmaps& picture) const {
  picture.isOpaque = _isOpaque;
  if (_isOpaque) return;
  picture.visibleUv = GetVisibleUv();
  picture.cells = GetCells();
}

Rect AlphaSurvey::GetVisibleUv() const {
  if (_right < 0) return {};
  const int left = std::max(_left - kFilterReach, 0);
  const int top = std::max(_top - kFilterReach, 0);
  // The 1 makes the edge exclusive. Of 100 columns with 20 to 39 visible, the reach gives 4 to 56,
  // so 0.04 to 0.56.
  const int right = std::min(_right + 1 + kFilterReach, _size.width);
  const int bottom = std::min(_bottom + 1 + kFilterReach, _size.height);
  const Vec2 size(_size.width, _size.height);
  // Rows run from the top, texture coordinates from the bottom.
  return Rect::FromCorners({left / size.x, 1 - bottom / size.y},
                           {right / size.x, 1 - top / size.y});
}

// Filtering reaches no further than a square from where it samples, so a square's verdict takes in
// its neighbours. Beyond the edges a picture repeats its edge, which the squares there hold.
OpacityCells AlphaSurvey::GetCells() const {
  static_assert(kFilterReach <= OpacityCells::kSide);
  using Kind = OpacityCells::Kind;
  OpacityCells cells;
  cells._columns = _columns;
  cells._rows = _rows;
  cells._kinds.resize(_squares.size());
  for (int row = 0; row < _rows; ++row) {
    for (int column = 0; column < _columns; ++column) {
      SquareAlpha near;
      for (int y = std::max(row - 1, 0); y <= std::min(row + 1, _rows - 1); ++y) {
        for (int x = std::max(column - 1, 0); x <= std::min(column + 1, _columns - 1); ++x) {
          const SquareAlpha& square = _squares[static_cast<size_t>(y) * _columns + x];
          near.isSeen |= square.isSeen;
          near.isSeeThrough |= square.isSeeThrough;
        }
      }
      // Clear is tested first, since clear pixels count as see-through too. An opaque square next
      // to a clear one becomes partial.
      cells._kinds[static_cast<size_t>(row) * _columns + column] = !near.isSeen ? Kind::Clear
                                                                   : near.isSeeThrough
                                                                       ? Kind::Partial
                                                                       : Kind::Opaque;
    }
  }
  return cells;
}

std::optional<Mipmaps> Mipmaps::Decode(std::string_view file, bool withSmaller,
                                       bool withoutLargest) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(file);
  if (!bitmap) return std::nullopt;
  Mipmaps picture;
  AlphaSurvey survey({bitmap->width, bitmap->height});
  survey.Add(bitmap->pixels.data(), 0, bitmap->height);
  survey.Finish(picture);
  // Alpha 255 would leave the colours as they are, so an opaque picture skips this. It comes
  // before halving, which averages each channel by itself: otherwise the hidden colours of clear
  // pixels would tint the smaller levels.
  if (!picture.isOpaque) bitmap->Premultiply();
  picture.levels.push_back(std::move(*bitmap));
  while (withSmaller && picture.levels.size() < kLevels && CanHalve(picture.levels.back())) {
    picture.levels.push_back(Halve(picture.levels.back()));
  }
  // The largest goes only now, as the others are made from it; a picture with a single level keeps
  // it. The cells still count squares of the full size.
  if (withoutLargest && picture.levels.size() > 1) picture.levels.erase(picture.levels.begin());
  return picture;
}

}  // namespace meridian
