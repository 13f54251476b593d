/*
 * Reads the size of a PNG or JPEG picture from its header, decodes pictures to pixels, writes
 * pixels out as PNG and converts between plain and premultiplied colour. The header readers return
 * a size of zero by zero when they find none, and one validity check then turns that and any size
 * out of range into no result. Decoding leaves the formats to a `RowReader` and just provides the
 * memory, while encoding drives libpng directly.
 */
#include "platform/graphics/render/bitmap.h"

// libpng reports a failure by jumping back to where the writing began, so nothing between there
// and its own code may own anything.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <memory>

#include "platform/graphics/render/row_reader.h"

namespace meridian {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

// Goes through `uint8_t` because a plain `char` may be signed, and a byte such as 0xff would then
// set all the higher bits. The bytes 01 02 give 258.
uint32_t ReadBigEndian(std::string_view bytes, size_t offset, size_t length) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(offset, length)) {
    value = value << 8 | static_cast<uint8_t>(byte);
  }
  return value;
}

PixelSize ReadPngSize(std::string_view start) {
  // The signature takes 8 bytes, the chunk's length and name 4 each, then width and height 4 each:
  // 24 in all. A side too large for an `int` turns negative and fails the validity check.
  if (start.size() < 24 || start.substr(12, 4) != "IHDR") return {};
  return {static_cast<int>(ReadBigEndian(start, 16, 4)),
          static_cast<int>(ReadBigEndian(start, 20, 4))};
}

bool IsJpegFrameHeader(uint32_t marker) {
  // The three left out lie in the range but mark tables or a reserved segment, which hold no size.
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

PixelSize ReadJpegSize(std::string_view file) {
  size_t offset = kJpegSignature.size();
  // Nine bytes reach from the marker to the end of the width: marker 2, length 2, precision 1,
  // height 2, width 2. The height comes first.
  while (offset + 9 <= file.size() && file[offset] == '\xff') {
    const uint32_t marker = ReadBigEndian(file, offset + 1, 1);
    if (IsJpegFrameHeader(marker)) {
      return {static_cast<int>(ReadBigEndian(file, offset + 7, 2)),
              static_cast<int>(ReadBigEndian(file, offset + 5, 2))};
    }
    const bool isPadding = marker == 0xff;
    // A segment's length counts its own two bytes but not the marker's, so a length of 16 moves on
    // by 18. A padding byte is stepped over alone.
    offset += isPadding ? 1 : 2 + ReadBigEndian(file, offset + 2, 2);
  }
  return {};
}

void AppendToFile(png_structp png, png_bytep data, size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// libpng requires that its error handler does not return.
void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

/// Rows of pixels as a bitmap holds them; without alpha, each pixel's fourth byte is left out.
bool WritePng(png_structp png, png_infop info, png_bytep* rows, int width, int height,
              bool withAlpha, std::string& file) {
  // Gives 0 at first, and 1 when `Fail` jumps back here.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &file, AppendToFile, nullptr);
  png_set_IHDR(png, info, width, height, 8, withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Has libpng drop every fourth byte, as the header promised three channels but the rows hold
  // four.
  if (!withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool Bitmap::IsValidSize(PixelSize size) {
  // Both limits count: 8192 by 4096 just passes, 8192 by 8192 has too many pixels.
  return std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= kMaxSide &&
         int64_t{size.width} * size.height <= kMaxPixels;
}

std::optional<PixelSize> Bitmap::ReadSize(std::string_view file) {
  const bool isCut = file.starts_with(kPngSignature) && file.rfind("IEND") == file.npos;
  return isCut ? std::nullopt : ReadHeaderSize(file);
}

std::optional<PixelSize> Bitmap::ReadHeaderSize(std::string_view start) {
  PixelSize size;
  if (start.starts_with(kPngSignature)) size = ReadPngSize(start);
  if (start.starts_with(kJpegSignature)) size = ReadJpegSize(start);
  if (!IsValidSize(size)) return std::nullopt;
  return size;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
  const std::unique_ptr<RowReader> reader = RowReader::Open(file);
  if (!reader) return std::nullopt;
  Bitmap bitmap{reader->GetSize().width, reader->GetSize().height};
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * kChannels);
  if (!reader->Read(bitmap.pixels.data(), bitmap.height)) return std::nullopt;
  return bitmap;
}

std::string Bitmap::EncodePng(bool withAlpha) const {
  // The row pointers below rely on the pixels matching the stated size exactly.
  if (pixels.empty() || pixels.size() != static_cast<size_t>(width) * height * kChannels) return {};
  std::string file;
  std::vector<png_bytep> rows(height);
  for (int y = 0; y < height; ++y) {
    rows[y] = const_cast<uint8_t*>(&pixels[static_cast<size_t>(y) * width * kChannels]);
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool isWritten = info && WritePng(png, info, rows.data(), width, height, withAlpha, file);
  // Reached after a failure too, when `file` may hold the beginning of a picture, hence the empty
  // result.
  png_destroy_write_struct(&png, &info);
  return isWritten ? file : std::string();
}

// The sanitizers would make this loop the slowest part of a screenshot, and it stays in bounds by
// construction.
void Bitmap::Premultiply() { Premultiply(pixels.data(), pixels.size()); }

__attribute__((no_sanitize("address", "undefined"))) void Bitmap::Premultiply(uint8_t* pixels,
                                                                              size_t bytes) {
  // Rounded down to whole pixels, as the loop ends on equality and would step past any other end:
  // 10 bytes become 8.
  uint8_t* const end = pixels + bytes / kChannels * kChannels;
  for (uint8_t* pixel = pixels; pixel != end; pixel += kChannels) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) {
      // Adding 127 rounds to nearest: 200 at alpha 127 gives 25527 / 255 = 100, where plain
      // division would give 99.
      pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
  }
}

void Bitmap::Unpremultiply() {
  for (size_t i = 0; i + kChannels <= pixels.size(); i += kChannels) {
    const int alpha = pixels[i + 3];
    // Clear pixels have no colour to recover and would divide by zero.
    if (alpha == 0 || alpha == 255) continue;
    for (size_t channel = i; channel < i + 3; ++channel) {
      // Capped because a channel may exceed its alpha: 200 at alpha 100 would give 510.
      pixels[channel] = static_cast<uint8_t>(std::min(255, pixels[channel] * 255 / alpha));
    }
  }
}

std::vector<uint8_t> Bitmap::TakeCoverage(const uint8_t* pixels, size_t count) {
  std::vector<uint8_t> coverage(count);
  for (size_t i = 0; i < count; ++i) coverage[i] = pixels[i * kChannels + 3];
  return coverage;
}

// `x` and `y` must lie inside the bitmap; an `x` equal to the width would read the next row's
// first pixel.
uint32_t Bitmap::GetPixel(int x, int y) const {
  const size_t offset = (static_cast<size_t>(y) * width + x) * kChannels;
  return ReadBigEndian({reinterpret_cast<const char*>(pixels.data()), pixels.size()}, offset,
                       kChannels);
}

}  // namespace meridian
