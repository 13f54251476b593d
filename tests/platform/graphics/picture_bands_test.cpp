/*
 * Builds PNG and JPEG files in memory and checks that decoding them in bands of a few rows gives
 * the same pixels, opacity, visible area and cells as decoding them in one go, and that decoding
 * gives back known pixels. DecodeInBands plays both decoder and receiver on one thread: it
 * resumes, decodes, takes the waiting bands and returns their buffers until the bands are done,
 * and only then takes the result.
 */
#include "platform/graphics/render/picture_bands.h"

#include <gmock/gmock.h>
#include <jpeglib.h>
#include <png.h>

#include <array>
#include <cstdlib>

namespace meridian {
namespace {

constexpr int kWidth = 45;
// Thirty-seven rows in bands of at most seven need at least six bands: five full ones and one of
// two rows.
constexpr int kHeight = 37;
/// Divides neither side, and makes more bands than may wait at once.
constexpr int kBandRows = 7;

/// Clear at its rim, then a ring that lets half of what lies behind through, around an opaque
/// middle, in many colours.
Bitmap MakePicture() {
  Bitmap bitmap{kWidth, kHeight};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Distance to the nearest edge: pixel (5, 10) has 5 and is half clear, pixel (20, 18) has 18
      // and is opaque.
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
  // With no buffer given, libjpeg allocates one and grows it as needed. Both variables hold their
  // final values only after jpeg_finish_compress, and the caller has to free the buffer.
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &bytes, &size);
  jpeg.image_width = bitmap.width;
  jpeg.image_height = bitmap.height;
  jpeg.input_components = Bitmap::kChannels;
  // Four bytes a pixel, of which the fourth is ignored, as JPEG has no alpha. This must be set
  // before jpeg_set_defaults, which picks the stored colour space from it.
  jpeg.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&jpeg);
  if (isProgressive) jpeg_simple_progression(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  while (jpeg.next_scanline < jpeg.image_height) {
    // At a width of 45 a row is 180 bytes, so row 2 starts at byte 360. Writing the row advances
    // next_scanline, which ends the loop.
    JSAMPROW row = const_cast<uint8_t*>(&bitmap.pixels[jpeg.next_scanline * bitmap.width * 4]);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  std::string file(reinterpret_cast<const char*>(bytes), size);
  jpeg_destroy_compress(&jpeg);
  std::free(bytes);
  return file;
}

/// A PNG of the picture's pixels as they are laid out for the colour type: one byte each in a
/// palette or grey, three in RGB, four in RGBA.
std::string EncodePng(int width, int height, const std::vector<uint8_t>& pixels, int colorType,
                      int interlace = PNG_INTERLACE_NONE,
                      const std::vector<png_color>& palette = {},
                      const std::vector<uint8_t>& paletteAlpha = {}) {
  std::string file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &file,
      [](png_structp png, png_bytep data, size_t size) {
        // The pointer given to png_set_write_fn comes back here, so each piece that libpng writes
        // is appended to `file`.
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 8, colorType, interlace, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (!paletteAlpha.empty()) {
    png_set_tRNS(png, info, paletteAlpha.data(), static_cast<int>(paletteAlpha.size()), nullptr);
  }
  // Taken from the data, so that it fits each colour type: 8 palette indices in 2 rows give 4
  // bytes, RGB at 45 pixels gives 135. The height must not be zero.
  const size_t pitch = pixels.size() / height;
  std::vector<png_bytep> rows;
  for (int y = 0; y < height; ++y) rows.push_back(const_cast<uint8_t*>(&pixels[y * pitch]));
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return file;
}

std::string EncodeInterlacedPng(const Bitmap& bitmap) {
  return EncodePng(bitmap.width, bitmap.height, bitmap.pixels, PNG_COLOR_TYPE_RGBA,
                   PNG_INTERLACE_ADAM7);
}

/// A JPEG of one flat colour, in cyan, magenta, yellow and black stored inverted, as an Adobe
/// marker says.
std::string EncodeInkJpeg(PixelSize size, std::array<uint8_t, 4> inks) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr error{};
  jpeg.err = jpeg_std_error(&error);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&jpeg, &bytes, &length);
  jpeg.image_width = size.width;
  jpeg.image_height = size.height;
  jpeg.input_components = 4;
  jpeg.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&jpeg);
  // Stores the four channels unconverted and makes libjpeg write the Adobe marker.
  jpeg_set_colorspace(&jpeg, JCS_CMYK);
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < size.width; ++x) row.insert(row.end(), inks.begin(), inks.end());
  while (jpeg.next_scanline < jpeg.image_height) {
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&jpeg, &line, 1);
  }
  jpeg_finish_compress(&jpeg);
  std::string file(reinterpret_cast<const char*>(bytes), length);
  jpeg_destroy_compress(&jpeg);
  std::free(bytes);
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
    // This thread is the only one that decodes, so with nothing to resume before the bands are
    // done, the loop would turn for ever; it fails the test instead.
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
  // The bands carried the pixels away, so they are added here as the level that the test compares
  // as levels[0]. A failed decode has no result, and the rows gathered so far are dropped.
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
  // Overwrites compressed data 36 bytes after the chunk's type name and keeps the file's length,
  // so the header still reads and the damage shows only when the rows are decoded.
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
    // Both failed alike, as they do for the damaged PNG, so there are no pixels to compare.
    if (!whole) continue;
    // Compared as a truth value, so that a failure does not print thousands of bytes.
    EXPECT_TRUE(banded->levels[0].pixels == whole->levels[0].pixels);
    EXPECT_EQ(banded->isOpaque, whole->isOpaque);
    EXPECT_EQ(banded->visibleUv, whole->visibleUv);
    EXPECT_EQ(ListCells(banded->cells), ListCells(whole->cells));
  }
  // Without these two, the comparisons above would also pass if both ways called this picture
  // opaque or took the damaged data for a picture.
  EXPECT_FALSE(Mipmaps::Decode(png, false)->isOpaque);
  EXPECT_FALSE(Mipmaps::Decode(damaged, false));
}

// Every kind of file decodes to the pixels that were put into it.
TEST(PictureBandsTest, DecodingGivesWhatWasEncoded) {
  const Bitmap picture = MakePicture();
  Bitmap opaque = picture;
  std::vector<uint8_t> rgb, grey;
  for (size_t i = 0; i < opaque.pixels.size(); i += Bitmap::kChannels) {
    // The end pointer is exclusive, so alpha stays out. Both lists are filled before the alpha is
    // overwritten below.
    rgb.insert(rgb.end(), &opaque.pixels[i], &opaque.pixels[i + 3]);
    grey.push_back(opaque.pixels[i]);
    opaque.pixels[i + 3] = 255;
  }
  Bitmap greyPicture = opaque;
  for (size_t i = 0; i < greyPicture.pixels.size(); i += Bitmap::kChannels) {
    greyPicture.pixels[i + 1] = greyPicture.pixels[i + 2] = greyPicture.pixels[i];
  }
  // Four colours, two of them partly clear.
  const std::vector<png_color> palette{{255, 0, 0}, {0, 128, 0}, {0, 0, 255}, {9, 9, 9}};
  const std::vector<uint8_t> paletteAlpha{255, 128, 0};
  const std::vector<uint8_t> indices{0, 1, 2, 3, 3, 2, 1, 0};
  Bitmap fromPalette{4, 2};
  for (const uint8_t index : indices) {
    const png_color color = palette[index];
    // Index 3 lies past the end of the list, and a PNG palette entry without an alpha is opaque.
    const uint8_t alpha = index < paletteAlpha.size() ? paletteAlpha[index] : 255;
    fromPalette.pixels.insert(fromPalette.pixels.end(),
                              {color.red, color.green, color.blue, alpha});
  }
  const struct {
    const char* name;
    std::string file;
    const Bitmap& expected;
  } cases[] = {
      {"PNG with alpha", picture.EncodePng(/*withAlpha=*/true), picture},
      {"opaque PNG", picture.EncodePng(), opaque},
      {"RGB PNG", EncodePng(kWidth, kHeight, rgb, PNG_COLOR_TYPE_RGB), opaque},
      {"grey PNG", EncodePng(kWidth, kHeight, grey, PNG_COLOR_TYPE_GRAY), greyPicture},
      {"interlaced PNG", EncodeInterlacedPng(picture), picture},
      {"PNG with a palette",
       EncodePng(4, 2, indices, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, palette, paletteAlpha),
       fromPalette},
  };
  for (const auto& [name, file, expected] : cases) {
    SCOPED_TRACE(name);
    const std::optional<Bitmap> decoded = Bitmap::Decode(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, expected.width);
    EXPECT_EQ(decoded->height, expected.height);
    EXPECT_TRUE(decoded->pixels == expected.pixels);
  }

  // Red in inks: no cyan or black, and all the magenta and yellow, each stored inverted.
  const std::optional<Bitmap> inks = Bitmap::Decode(EncodeInkJpeg({16, 8}, {255, 0, 0, 255}));
  ASSERT_TRUE(inks);
  EXPECT_EQ(inks->width, 16);
  for (const int x : {0, 15}) {
    // Red is in the top byte and alpha in the lowest. The colours may be off by a little, since
    // JPEG is lossy, but it stores no alpha, so that must be exactly 255.
    const uint32_t pixel = inks->GetPixel(x, 7);
    EXPECT_NEAR(pixel >> 24, 255, 3);
    EXPECT_NEAR(pixel >> 16 & 0xff, 0, 3);
    EXPECT_NEAR(pixel >> 8 & 0xff, 0, 3);
    EXPECT_EQ(pixel & 0xff, 255u);
  }
}

}  // namespace
}  // namespace meridian
