#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace meridian {

/// How many half-width cells a text takes on screen: full-width letters take two, ASCII and
/// half-width katakana one, line breaks and other controls none. Counted per UTF-16 unit, so a
/// character beyond the Basic Multilingual Plane counts as two replacement characters: four.
class MyProfileUnicodeUtil {
 public:
  static constexpr uint64_t AsciiLetter = 0x20;
  static constexpr uint64_t GenericFullWidth = 0x2000;
  static constexpr uint64_t EastAsianWidth = 0xFF60;
  static constexpr uint64_t Others = 0xFFA0;

  explicit MyProfileUnicodeUtil(std::string_view utf8String);

  int Width();

  /// The cells of one UTF-16 unit.
  static int GetWidth(uint64_t value);

 private:
  std::vector<uint64_t> _codePoints;
  int _width = -1;
};

}  // namespace meridian
