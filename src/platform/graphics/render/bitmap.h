#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meridian {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

/// Pixels in main memory: four bytes each (red, green, blue, alpha), top row first.
struct Bitmap {
  static constexpr int kChannels = 4;
  /// Larger pictures are refused before any memory is set aside for them.
  static constexpr int kMaxSide = 8192;
  static constexpr int64_t kMaxPixels = 4096 * 8192;

  static bool IsValidSize(PixelSize size);
  /// The size that a PNG or JPEG file states; nothing for other bytes or an invalid size.
  static std::optional<PixelSize> ReadSize(std::string_view file);
  /// The same from the file's first bytes, which may not show that the rest is whole. Nothing also
  /// when they end before the size.
  static std::optional<PixelSize> ReadHeaderSize(std::string_view start);
  /// Safe on any thread.
  static std::optional<Bitmap> Decode(std::string_view file);

  /// The bytes of a PNG file; empty when the bitmap is.
  std::string EncodePng(bool withAlpha = false) const;
  void Premultiply();
  /// The same for pixels as a bitmap holds them.
  static void Premultiply(uint8_t* pixels, size_t bytes);
  void Unpremultiply();
  /// The opacity of each of `count` pixels as a bitmap holds them: their coverage, for a picture of
  /// one colour under varying opacity.
  static std::vector<uint8_t> TakeCoverage(const uint8_t* pixels, size_t count);
  /// The pixel as 0xRRGGBBAA, counted from the top left.
  uint32_t GetPixel(int x, int y) const;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

}  // namespace meridian
