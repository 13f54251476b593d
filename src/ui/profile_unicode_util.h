#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/display_width.h"

namespace meridian {

/// How many half-width cells a text takes on screen, under the names that the profile and the
/// friend screens use: both count with `CountDisplayWidth`.
class MyProfileUnicodeUtil {
 public:
  explicit MyProfileUnicodeUtil(std::string_view utf8String) : _text(utf8String) {}

  int Width() const { return CountDisplayWidth(_text); }

  /// The cells of one UTF-16 unit.
  static int GetWidth(uint64_t value) {
    return DisplayWidthOfUnit(static_cast<char32_t>(value > 0xFFFF ? 0xFFFD : value));
  }

 private:
  std::string _text;
};

}  // namespace meridian
