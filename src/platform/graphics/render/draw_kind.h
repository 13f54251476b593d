#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/render/bitmap.h"

namespace meridian {

/// What the software rasteriser tells pictures apart by. It compiles a shader again, for 30 to
/// 150 ms, for each new combination of shader and kinds of picture that it draws.
struct PictureKind {
  static PictureKind Of(PixelSize size, bool isCoverage, bool hasMipmaps, bool repeats);
  /// A picture of this kind, with the fewest pixels.
  PixelSize GetSmallestSize() const;

  bool isCoverage = false;
  bool isWidthPowerOfTwo = true;
  bool isHeightPowerOfTwo = true;
  bool hasMipmaps = false;
  bool repeats = false;

  auto operator<=>(const PictureKind&) const = default;
};

/// A shader as the window draws it, with the kinds of its picture and of its mask's. As text:
/// `Default rgba-NxP-mip r8-PxP`, where P is a side that is a power of two, N one that is not,
/// `r8` a glyph page, `mip` a picture with mipmaps, `repeat` one that repeats, and the second kind
/// the mask's.
struct DrawKind {
  /// Nothing for a line that is not such a text.
  static std::optional<DrawKind> Parse(std::string_view line);
  /// One on each line; `#` starts a comment. Logs an error for a line that is none, naming `file`.
  static std::vector<DrawKind> ParseList(std::string_view text, std::string_view file);
  std::string ToString() const;

  std::string shader;
  PictureKind picture;
  std::optional<PictureKind> mask;

  auto operator<=>(const DrawKind&) const = default;
};

}  // namespace meridian
