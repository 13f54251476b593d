#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/graphics/render/bitmap.h"

namespace meridian {

/// Decodes a PNG or JPEG file from the top down, a few rows at a time, into pixels as `Bitmap`
/// holds them. The file's bytes must outlast it. It may move from thread to thread between reads.
class RowReader {
 public:
  /// Of a PNG or JPEG file; nothing when its header is damaged or states another size than
  /// `Bitmap::ReadSize`. An interlaced PNG, which cannot be read row by row, is decoded whole
  /// first.
  static std::unique_ptr<RowReader> Open(std::string_view file);

  virtual ~RowReader() = default;

  PixelSize GetSize() const { return _size; }
  /// The next `rows` rows, `GetSize().width` pixels each. False when the file is damaged, after
  /// which it reads nothing more.
  virtual bool Read(uint8_t* pixels, int rows) = 0;

 protected:
  PixelSize _size;
};

}  // namespace meridian
