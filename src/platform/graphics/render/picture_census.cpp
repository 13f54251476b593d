/*
 * Adds up the bytes of a picture's levels, and writes a census as text with a total. The lines
 * keep the order of the list, so the caller has to sort it.
 */
#include "platform/graphics/render/picture_census.h"

#include <fmt/format.h>

#include <algorithm>

namespace meridian {

int64_t CountPictureBytes(PixelSize size, bool isCoverage, int levels) {
  const int64_t channels = isCoverage ? 1 : Bitmap::kChannels;
  int64_t bytes = 0;
  for (int level = 0; level < levels; ++level) {
    // The 64-bit factor comes first, so the product cannot overflow an int. With 4 channels, 5x3
    // in three levels takes 60 + 8 + 4 = 72 bytes, the sides going to 2x1 and 1x1.
    bytes += channels * size.width * size.height;
    size = {std::max(size.width / 2, 1), std::max(size.height / 2, 1)};
  }
  return bytes;
}

std::string FormatPictureCensus(const std::vector<PictureCopy>& census) {
  std::string text;
  int64_t total = 0;
  for (const PictureCopy& copy : census) {
    total += copy.bytes;
    text +=
        fmt::format("  {:7.2f} MB  {:>4}x{:<4} {:5} {} level{}  {}{}{}, idle {}, held by {}\n",
                    static_cast<double>(copy.bytes) / (1 << 20), copy.size.width, copy.size.height,
                    copy.format, copy.levels, copy.levels == 1 ? "" : "s",
                    copy.name.empty() ? "(unnamed)" : copy.name, copy.isPinned ? ", pinned" : "",
                    copy.isPartial ? ", partial" : "", copy.idleFrames, copy.holders);
  }
  text += fmt::format("  {:7.2f} MB in {} pictures\n", static_cast<double>(total) / (1 << 20),
                      census.size());
  return text;
}

}  // namespace meridian
