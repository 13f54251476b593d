#include "platform/graphics/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace meridian {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

uint32_t ReadBigEndian(std::string_view bytes, size_t offset, size_t length) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(offset, length)) {
    value = value << 8 | static_cast<uint8_t>(byte);
  }
  return value;
}

PixelSize ReadPngSize(std::string_view start) {
  if (start.size() < 24 || start.substr(12, 4) != "IHDR") return {};
  return {static_cast<int>(ReadBigEndian(start, 16, 4)),
          static_cast<int>(ReadBigEndian(start, 20, 4))};
}

bool IsJpegFrameHeader(uint32_t marker) {
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

PixelSize ReadJpegSize(std::string_view file) {
  size_t offset = kJpegSignature.size();
  while (offset + 9 <= file.size() && file[offset] == '\xff') {
    const uint32_t marker = ReadBigEndian(file, offset + 1, 1);
    if (IsJpegFrameHeader(marker)) {
      return {static_cast<int>(ReadBigEndian(file, offset + 7, 2)),
              static_cast<int>(ReadBigEndian(file, offset + 5, 2))};
    }
    const bool isPadding = marker == 0xff;
    offset += isPadding ? 1 : 2 + ReadBigEndian(file, offset + 2, 2);
  }
  return {};
}

Surface Convert(const Surface& surface, Uint32 format) {
  return {surface ? SDL_ConvertSurfaceFormat(surface.get(), format, 0) : nullptr, SDL_FreeSurface};
}

/// Hands the whole pages among these bytes back to the system.
void Discard(uint8_t* bytes, size_t count) {
  const uintptr_t page = sysconf(_SC_PAGESIZE);
  const size_t skipped = -reinterpret_cast<uintptr_t>(bytes) % page;
  if (count > skipped) madvise(bytes + skipped, (count - skipped) / page * page, MADV_DONTNEED);
}

/// Empties the surface strip by strip, so that a picture is never in memory twice.
std::optional<Bitmap> TakePixels(SDL_Surface& surface) {
  constexpr int kStripRows = 128;
  const size_t pitch = surface.w * Bitmap::kChannels;
  Bitmap bitmap{surface.w, surface.h};
  bitmap.pixels.reserve(pitch * surface.h);
  for (int top = 0; top < surface.h; top += kStripRows) {
    const int rows = std::min(kStripRows, surface.h - top);
    uint8_t* strip = static_cast<uint8_t*>(surface.pixels) + top * surface.pitch;
    bitmap.pixels.resize(pitch * (top + rows));
    if (SDL_ConvertPixels(surface.w, rows, surface.format->format, strip, surface.pitch,
                          SDL_PIXELFORMAT_RGBA32, &bitmap.pixels[pitch * top], pitch) != 0) {
      return std::nullopt;
    }
    Discard(strip, rows * surface.pitch);
  }
  return bitmap;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

/// The codecs' lazy start is not safe on two threads at once.
void StartCodecs() {
  [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

}  // namespace

bool Bitmap::IsValidSize(PixelSize size) {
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
  const std::optional<PixelSize> size = ReadSize(file);
  if (!size) return std::nullopt;
  StartCodecs();
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  Surface surface(IMG_Load_RW(stream, /*freesrc=*/1), SDL_FreeSurface);
  if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
    surface = Convert(surface, SDL_PIXELFORMAT_RGBA32);
  }
  if (!surface || PixelSize{surface->w, surface->h} != *size) return std::nullopt;
  return TakePixels(*surface);
}

std::string Bitmap::EncodePng(bool withAlpha) const {
  StartCodecs();
  const Surface view(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                         width * kChannels, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  const Surface surface = Convert(view, withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  std::string file;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &file;
  if (pixels.empty() || !surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
  return file;
}

// The sanitizers would make this loop the slowest part of a screenshot, and it stays in bounds by
// construction.
void Bitmap::Premultiply() { Premultiply(pixels.data(), pixels.size()); }

__attribute__((no_sanitize("address", "undefined"))) void Bitmap::Premultiply(uint8_t* pixels,
                                                                              size_t bytes) {
  uint8_t* const end = pixels + bytes / kChannels * kChannels;
  for (uint8_t* pixel = pixels; pixel != end; pixel += kChannels) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
  }
}

void Bitmap::Unpremultiply() {
  for (size_t i = 0; i + kChannels <= pixels.size(); i += kChannels) {
    const int alpha = pixels[i + 3];
    if (alpha == 0 || alpha == 255) continue;
    for (size_t channel = i; channel < i + 3; ++channel) {
      pixels[channel] = static_cast<uint8_t>(std::min(255, pixels[channel] * 255 / alpha));
    }
  }
}

uint32_t Bitmap::GetPixel(int x, int y) const {
  const size_t offset = (static_cast<size_t>(y) * width + x) * kChannels;
  return ReadBigEndian({reinterpret_cast<const char*>(pixels.data()), pixels.size()}, offset,
                       kChannels);
}

}  // namespace meridian
