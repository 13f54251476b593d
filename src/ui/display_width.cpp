/*
 * Sums the cell widths of a text's UTF-16 units and keeps the total for later calls.
 */
#include "ui/display_width.h"

#include "foundation/text/unicode.h"

namespace meridian {
namespace {

constexpr uint64_t kReplacement = 0xFFFD;

bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

}  // namespace

MyProfileUnicodeUtil::MyProfileUnicodeUtil(std::string_view utf8String) {
  for (const char16_t unit : ToUtf16(utf8String)) {
    _codePoints.push_back(IsSurrogate(unit) ? kReplacement : unit);
  }
}

// Gives 0 for a line feed (0x0A), 1 for 0x41, 2 for 0x3042 and 1 for 0xFF71.
int MyProfileUnicodeUtil::GetWidth(uint64_t value) {
  if (value < AsciiLetter) return 0;
  if (value < GenericFullWidth) return 1;
  if (value >= EastAsianWidth && value < Others) return 1;
  return 2;
}

int MyProfileUnicodeUtil::Width() {
  // Negative means not yet summed. The units are set only in the constructor, so the total cannot
  // go stale.
  if (_width >= 0) return _width;
  int width = 0;
  for (const uint64_t value : _codePoints) width += GetWidth(value);
  _width = width;
  return _width;
}

}  // namespace meridian
