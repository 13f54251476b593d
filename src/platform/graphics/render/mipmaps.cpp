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
__attribute__((no_sanitize("address", "undefined"))) bool IsOpaque(const Bitmap& bitmap) {
  const uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
  for (const uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += Bitmap::kChannels) {
    if (pixel[3] != 255) return false;
  }
  return true;
}

__attribute__((no_sanitize("address", "undefined"))) Rect FindVisibleUv(const Bitmap& bitmap) {
  int left = bitmap.width, right = -1, top = bitmap.height, bottom = -1;
  const uint8_t* pixel = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x, pixel += Bitmap::kChannels) {
      if (pixel[3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  left = std::max(left - kFilterReach, 0);
  top = std::max(top - kFilterReach, 0);
  right = std::min(right + 1 + kFilterReach, bitmap.width);
  bottom = std::min(bottom + 1 + kFilterReach, bitmap.height);
  const Vec2 size(bitmap.width, bitmap.height);
  // Rows run from the top, texture coordinates from the bottom.
  return Rect::FromCorners({left / size.x, 1 - bottom / size.y},
                           {right / size.x, 1 - top / size.y});
}

/// Of the pixels of each square alone: whether some is not clear, and whether some is not opaque.
struct SquareAlpha {
  bool isSeen = false;
  bool isSeeThrough = false;
};

__attribute__((no_sanitize("address", "undefined"))) std::vector<SquareAlpha> ReadSquares(
    const Bitmap& bitmap, int columns, int rows) {
  constexpr int kSide = OpacityCells::kSide;
  std::vector<SquareAlpha> squares(static_cast<size_t>(columns) * rows);
  const uint8_t* pixel = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows of squares count from the bottom.
    SquareAlpha* row = &squares[static_cast<size_t>(rows - 1 - y / kSide) * columns];
    for (int x = 0; x < bitmap.width; ++x, pixel += Bitmap::kChannels) {
      SquareAlpha& square = row[x / kSide];
      square.isSeen |= pixel[3] != 0;
      square.isSeeThrough |= pixel[3] != 255;
    }
  }
  return squares;
}

__attribute__((no_sanitize("address", "undefined"))) Bitmap Halve(const Bitmap& from) {
  // Every other channel, with room to add up four pixels.
  constexpr uint32_t kLanes = 0x00ff00ff;
  constexpr uint32_t kRounding = 0x00020002;
  Bitmap half{std::max(from.width / 2, 1), std::max(from.height / 2, 1)};
  half.pixels.resize(static_cast<size_t>(half.width) * half.height * Bitmap::kChannels);
  const int right = from.width > 1 ? 1 : 0;
  const int below = from.height > 1 ? from.width : 0;
  auto* out = reinterpret_cast<Pixel*>(half.pixels.data());
  for (int y = 0; y < half.height; ++y) {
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

// Filtering reaches no further than a square from where it samples, so a square's verdict takes in
// its neighbours. Beyond the edges a picture repeats its edge, which the squares there hold.
OpacityCells OpacityCells::Of(const Bitmap& bitmap) {
  static_assert(kFilterReach <= kSide);
  OpacityCells cells;
  cells._columns = (bitmap.width + kSide - 1) / kSide;
  cells._rows = (bitmap.height + kSide - 1) / kSide;
  const std::vector<SquareAlpha> squares = ReadSquares(bitmap, cells._columns, cells._rows);
  cells._kinds.resize(squares.size());
  for (int row = 0; row < cells._rows; ++row) {
    for (int column = 0; column < cells._columns; ++column) {
      SquareAlpha near;
      for (int y = std::max(row - 1, 0); y <= std::min(row + 1, cells._rows - 1); ++y) {
        for (int x = std::max(column - 1, 0); x <= std::min(column + 1, cells._columns - 1); ++x) {
          const SquareAlpha& square = squares[static_cast<size_t>(y) * cells._columns + x];
          near.isSeen |= square.isSeen;
          near.isSeeThrough |= square.isSeeThrough;
        }
      }
      cells._kinds[static_cast<size_t>(row) * cells._columns + column] = !near.isSeen ? Kind::Clear
                                                                         : near.isSeeThrough
                                                                             ? Kind::Partial
                                                                             : Kind::Opaque;
    }
  }
  return cells;
}

std::optional<Mipmaps> Mipmaps::Decode(std::string_view file, bool withSmaller) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(file);
  if (!bitmap) return std::nullopt;
  Mipmaps picture{.isOpaque = IsOpaque(*bitmap)};
  if (!picture.isOpaque) {
    picture.visibleUv = FindVisibleUv(*bitmap);
    picture.cells = OpacityCells::Of(*bitmap);
    bitmap->Premultiply();
  }
  picture.levels.push_back(std::move(*bitmap));
  while (withSmaller && picture.levels.size() < kLevels && CanHalve(picture.levels.back())) {
    picture.levels.push_back(Halve(picture.levels.back()));
  }
  return picture;
}

}  // namespace meridian
