/*
 * Decodes PNG and JPEG files held in memory into rows of red, green, blue and alpha bytes, through
 * libpng and libjpeg. `RowReader::Open` takes the size from `Bitmap::ReadSize`, picks a reader by
 * the file's first bytes and keeps it only if the library finds the same size. `Start` reads the
 * header and fixes the output format; `Read` then goes on from the row where the last call
 * stopped. A jump target dies with the function that set it, so both set their own before calling
 * the library.
 */
#include "platform/graphics/render/row_reader.h"

// Both libraries report a damaged file by jumping back to where the reading began, so nothing
// between there and the libraries' own code may own anything.
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace meridian {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

class PngReader final : public RowReader {
 public:
  static std::unique_ptr<RowReader> Open(std::string_view file) {
    // The reader exists before `Start` runs, so its destructor frees what the library had made
    // when `Start` fails.
    auto reader = std::unique_ptr<PngReader>(new PngReader(file));
    return reader->Start() ? std::move(reader) : nullptr;
  }

  ~PngReader() override { png_destroy_read_struct(&_png, &_info, nullptr); }

  bool Read(uint8_t* pixels, int rows) override {
    if (_isDamaged) return false;
    const size_t bytes = static_cast<size_t>(rows) * _size.width * Bitmap::kChannels;
    if (!_whole.empty()) {
      // `_next` counts bytes, not rows; a request that reaches past the last row copies nothing.
      if (_next + bytes > _whole.size()) return false;
      std::memcpy(pixels, &_whole[_next], bytes);
      _next += bytes;
      return true;
    }
    // Rows decoded before an error are already in `pixels` when this returns false.
    if (setjmp(png_jmpbuf(_png))) {
      _isDamaged = true;
      return false;
    }
    for (int row = 0; row < rows; ++row) {
      png_read_row(_png, pixels + static_cast<size_t>(row) * _size.width * Bitmap::kChannels,
                   nullptr);
    }
    return true;
  }

 private:
  explicit PngReader(std::string_view file) : _rest(file) {}

  static void ReadBytes(png_structp png, png_bytep into, size_t count) {
    auto& rest = static_cast<PngReader*>(png_get_io_ptr(png))->_rest;
    // `png_error` ends in `Fail`, which jumps and never returns, so the copy below cannot run past
    // the end of the file.
    if (count > rest.size()) png_error(png, "The file ends early");
    std::memcpy(into, rest.data(), count);
    rest.remove_prefix(count);
  }

  static void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void Ignore(png_structp, png_const_charp) {}

  bool Start() {
    _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    _info = _png ? png_create_info_struct(_png) : nullptr;
    // Without `_info` the test stops here, before `png_jmpbuf` could touch a null `_png`.
    if (!_info || setjmp(png_jmpbuf(_png))) return false;
    png_set_read_fn(_png, this, ReadBytes);
    png_read_info(_png, _info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, color = 0, interlace = 0;
    png_get_IHDR(_png, _info, &width, &height, &depth, &color, &interlace, nullptr, nullptr);
    _size = {static_cast<int>(width), static_cast<int>(height)};
    if (!Bitmap::IsValidSize(_size)) return false;
    // Whatever the file holds becomes eight bits of red, green, blue and alpha.
    png_set_strip_16(_png);
    png_set_packing(_png);
    if (color == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(_png);
    if (color == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(_png);
    if (png_get_valid(_png, _info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(_png);
    // A palette file has the colour bit set too, so this concerns only grey, with or without
    // alpha.
    if (!(color & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(_png);
    // Adds opaque alpha only where the file, or its tRNS chunk above, gave none.
    png_set_add_alpha(_png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(_png);
    // Applies the conversions asked for above, so that the row length below is that of the output:
    // 400 bytes for a width of 100.
    png_read_update_info(_png, _info);
    if (png_get_rowbytes(_png, _info) != static_cast<size_t>(width) * Bitmap::kChannels) {
      return false;
    }
    // Still under the jump set above: damage anywhere in an interlaced file makes opening fail,
    // not a later `Read`.
    if (passes > 1) ReadInterlaced(passes);
    return true;
  }

  /// An interlaced file fills every row in each pass, so it is decoded whole first; the caller has
  /// set the jump.
  void ReadInterlaced(int passes) {
    const size_t pitch = static_cast<size_t>(_size.width) * Bitmap::kChannels;
    _whole.resize(pitch * _size.height);
    for (int pass = 0; pass < passes; ++pass) {
      for (int row = 0; row < _size.height; ++row)
        png_read_row(_png, &_whole[pitch * row], nullptr);
    }
  }

  std::string_view _rest;
  png_structp _png = nullptr;
  png_infop _info = nullptr;
  bool _isDamaged = false;
  /// An interlaced picture, and how far it has been handed out.
  std::vector<uint8_t> _whole;
  size_t _next = 0;
};

class JpegReader final : public RowReader {
 public:
  static std::unique_ptr<RowReader> Open(std::string_view file) {
    auto reader = std::unique_ptr<JpegReader>(new JpegReader);
    return reader->Start(file) ? std::move(reader) : nullptr;
  }

  ~JpegReader() override { jpeg_destroy_decompress(&_jpeg); }

  bool Read(uint8_t* pixels, int rows) override {
    if (_isDamaged) return false;
    if (setjmp(_error.jump)) {
      _isDamaged = true;
      return false;
    }
    for (int row = 0; row < rows;) {
      JSAMPROW line = pixels + static_cast<size_t>(row) * _size.width * Bitmap::kChannels;
      const JDIMENSION read = jpeg_read_scanlines(&_jpeg, &line, 1);
      // libjpeg also answers zero when asked for rows beyond the last.
      if (read == 0) {
        _isDamaged = true;
        return false;
      }
      if (_jpeg.out_color_space == JCS_CMYK) ToRgba(line);
      row += static_cast<int>(read);
    }
    return true;
  }

 private:
  struct Error {
    // Must stay first: `Fail` casts the library's pointer to this member back to the whole
    // `Error`.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
  };

  static void Fail(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<Error*>(jpeg->err)->jump, 1);
  }
  // Silences warnings, after which libjpeg carries on decoding.
  static void Ignore(j_common_ptr) {}

  /// Turns a row of inks into light. Files with an Adobe marker store each ink inverted.
  void ToRgba(uint8_t* pixel) const {
    for (uint8_t* const end = pixel + static_cast<size_t>(_size.width) * Bitmap::kChannels;
         pixel != end; pixel += Bitmap::kChannels) {
      const int black = _jpeg.saw_Adobe_marker ? pixel[3] : 255 - pixel[3];
      for (int channel = 0; channel < 3; ++channel) {
        const int ink = _jpeg.saw_Adobe_marker ? pixel[channel] : 255 - pixel[channel];
        // Adding 127 rounds to the nearest: a channel of 200 under a black of 128 gives (25600 +
        // 127) / 255 = 100.
        pixel[channel] = static_cast<uint8_t>((ink * black + 127) / 255);
      }
      pixel[3] = 255;
    }
  }

  bool Start(std::string_view file) {
    _jpeg.err = jpeg_std_error(&_error.manager);
    // libjpeg's own handler would end the process.
    _error.manager.error_exit = Fail;
    _error.manager.output_message = Ignore;
    // Set before the decompressor is created, since creating it can already fail.
    if (setjmp(_error.jump)) return false;
    jpeg_create_decompress(&_jpeg);
    jpeg_mem_src(&_jpeg, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&_jpeg, TRUE);
    const J_COLOR_SPACE color = _jpeg.jpeg_color_space;
    const bool isInk = color == JCS_CMYK || color == JCS_YCCK;
    if (color != JCS_GRAYSCALE && color != JCS_YCbCr && color != JCS_RGB && !isInk) return false;
    // libjpeg turns YCCK into CMYK but neither into RGB, so ink files come out as four inks, which
    // `ToRgba` converts in place. It must be set after the header is read, which resets it, and
    // before decompression starts.
    _jpeg.out_color_space = isInk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&_jpeg);
    _size = {static_cast<int>(_jpeg.output_width), static_cast<int>(_jpeg.output_height)};
    return _jpeg.output_components == Bitmap::kChannels && Bitmap::IsValidSize(_size);
  }

  // Zeroed, so that the destructor finds nothing to free if creation failed.
  jpeg_decompress_struct _jpeg{};
  Error _error{};
  bool _isDamaged = false;
};

std::unique_ptr<RowReader> OpenRows(std::string_view file) {
  if (file.starts_with(kPngSignature)) return PngReader::Open(file);
  if (file.starts_with(kJpegSignature)) return JpegReader::Open(file);
  return nullptr;
}

}  // namespace

std::unique_ptr<RowReader> RowReader::Open(std::string_view file) {
  const std::optional<PixelSize> size = Bitmap::ReadSize(file);
  if (!size) return nullptr;
  std::unique_ptr<RowReader> reader = OpenRows(file);
  // Rows of another size would not fit a buffer measured by `Bitmap::ReadSize`.
  return reader && reader->GetSize() == *size ? std::move(reader) : nullptr;
}

}  // namespace meridian
