#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/render/bitmap.h"

namespace meridian {

/// One picture that the graphics card holds, for a census of its memory.
struct PictureCopy {
  std::string name;
  PixelSize size;
  /// "RGBA8" or "R8".
  std::string_view format;
  int levels = 1;
  int64_t bytes = 0;
  bool isPinned = false;
  /// While the bands of a picture arrive.
  bool isPartial = false;
  /// Frames since it was last drawn or asked for.
  int64_t idleFrames = 0;
  /// The owners of its texture; 0 once the texture is gone and its copy waits to be freed.
  long holders = 0;
};

/// The bytes of a picture with its smaller levels, each half the size of the one before.
int64_t CountPictureBytes(PixelSize size, bool isCoverage, int levels);

/// One line for each copy, the largest first, and a line of their total.
std::string FormatPictureCensus(const std::vector<PictureCopy>& census);

}  // namespace meridian
