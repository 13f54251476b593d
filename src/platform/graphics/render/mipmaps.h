#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/render/bitmap.h"
#include "platform/scene/math.h"

namespace meridian {

/// A picture as the graphics card takes it: premultiplied, with copies of half the size each.
struct Mipmaps {
  /// Safe on any thread. Nothing when the file is damaged. Unless `withSmaller`, one level.
  static std::optional<Mipmaps> Decode(std::string_view file, bool withSmaller);

  /// The largest first.
  std::vector<Bitmap> levels;
  bool isOpaque = false;
  /// In texture coordinates: every pixel outside it is clear, and so is every sample that filtering
  /// takes there, at any level.
  Rect visibleUv{0, 0, 1, 1};
};

}  // namespace meridian
