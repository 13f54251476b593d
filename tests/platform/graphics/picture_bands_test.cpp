#include "platform/graphics/render/picture_bands.h"

#include <gmock/gmock.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdlib>

namespace meridian {
namespace {

constexpr int kWidth = 45;
constexpr int kHeight = 37;
/// Divides neither side, and makes more bands than may wait at once.
constexpr int kBandRows = 7;

/// Clear at its rim, then a ring that lets half of what lies behind through, around an opaque
/// middle, in many colours.
Bitmap MakePicture() {
  Bitmap bitmap{kWidth, kHeight};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int rim = std::min({x, y, kWidth - 1 - x, kHeight - 1 - y});
      const auto alpha = static_cast<uint8_t>(rim < 3 ? 0 : rim < 9 ? 128 : 255);
      bitmap.pixels.insert(bitmap.pixels.end(),
                           {static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 7), 90, alpha});
    }
  }
  return bitmap;
}

std::string EncodeJpeg(const Bitmap& bitmap, bool isProgressive) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr error{};
  jpeg.err = jpeg_std_error(&error);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &bytes, &size);
  jpeg.image_width = bitmap.width;
  jpeg.image_height = bitmap.height;
  jpeg.input_components = Bitmap::kChannels;
  jpeg.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&jpeg);
  if (isProgressive) jpeg_simple_progression(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  while (jpeg.next_scanline < jpeg.image_height) {
    JSAMPROW row = const_cast<uint8_t*>(&bitmap.pixels[jpeg.next_scanline * bitmap.width * 4]);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  std::string file(reinterpret_cast<const char*>(bytes), size);
  jpeg_destroy_compress(&jpeg);
  std::free(bytes);
  return file;
}

std::string EncodeInterlacedPng(const Bitmap& bitmap) {
  std::string file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &file,
      [](png_structp png, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
      },
      nullptr);
  png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_bytep> rows;
  for (int y = 0; y < bitmap.height; ++y) {
    rows.push_back(const_cast<uint8_t*>(&bitmap.pixels[y * bitmap.width * Bitmap::kChannels]));
  }
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return file;
}

/// Decodes the bands on this thread, as the graphics card takes them, and puts them together.
std::optional<Mipmaps> DecodeInBands(const std::string& file) {
  const std::optional<PixelSize> size = Bitmap::ReadSize(file);
  if (!size) return std::nullopt;
  PictureBands bands([file] { return file; }, *size, kBandRows);
  Bitmap whole{size->width, size->height};
  int nextRow = 0;
  while (!bands.IsDone()) {
    if (!bands.Resume()) {
      ADD_FAILURE() << "Nothing is decoding, and nothing came";
      return std::nullopt;
    }
    bands.Decode();
    while (std::optional<PictureBands::Band> band = bands.Take()) {
      EXPECT_EQ(band->top, nextRow);
      EXPECT_LE(band->rows, kBandRows);
      nextRow += band->rows;
      whole.pixels.insert(whole.pixels.end(), band->pixels.begin(), band->pixels.end());
      bands.GiveBack(std::move(band->pixels));
    }
  }
  std::optional<Mipmaps> picture = bands.TakeResult();
  if (picture) picture->levels.push_back(std::move(whole));
  return picture;
}

std::vector<OpacityCells::Kind> ListCells(const OpacityCells& cells) {
  std::vector<OpacityCells::Kind> kinds;
  for (int row = 0; row < cells.GetRows(); ++row) {
    for (int column = 0; column < cells.GetColumns(); ++column) {
      kinds.push_back(cells.At(column, row));
    }
  }
  return kinds;
}

// Bands give what a whole decode gives, of every kind of file and of damaged ones too.
TEST(PictureBandsTest, BandsGiveWhatTheWholeFileGives) {
  const Bitmap picture = MakePicture();
  const std::string png = picture.EncodePng(/*withAlpha=*/true);
  const std::string jpeg = EncodeJpeg(picture, /*isProgressive=*/false);
  std::string damaged = png;
  damaged.replace(damaged.find("IDAT") + 40, 8, 8, '!');
  const std::map<std::string, std::string> files{
      {"PNG with alpha", png},
      {"opaque PNG", picture.EncodePng()},
      {"interlaced PNG", EncodeInterlacedPng(picture)},
      {"JPEG", jpeg},
      {"progressive JPEG", EncodeJpeg(picture, /*isProgressive=*/true)},
      {"JPEG cut short", jpeg.substr(0, jpeg.size() * 2 / 3)},
      {"PNG cut short", png.substr(0, png.size() * 2 / 3)},
      {"damaged PNG", damaged},
  };
  for (const auto& [name, file] : files) {
    SCOPED_TRACE(name);
    const std::optional<Mipmaps> whole = Mipmaps::Decode(file, /*withSmaller=*/false);
    const std::optional<Mipmaps> banded = DecodeInBands(file);
    ASSERT_EQ(banded.has_value(), whole.has_value());
    if (!whole) continue;
    EXPECT_TRUE(banded->levels[0].pixels == whole->levels[0].pixels);
    EXPECT_EQ(banded->isOpaque, whole->isOpaque);
    EXPECT_EQ(banded->visibleUv, whole->visibleUv);
    EXPECT_EQ(ListCells(banded->cells), ListCells(whole->cells));
  }
  EXPECT_FALSE(Mipmaps::Decode(png, false)->isOpaque);
  EXPECT_FALSE(Mipmaps::Decode(damaged, false));
}

}  // namespace
}  // namespace meridian
