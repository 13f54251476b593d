#include "foundation/text/display_width.h"

#include "foundation/text/unicode.h"

namespace meridian {

int DisplayWidthOfUnit(char32_t unit) {
  if (unit < 0x20) return 0;
  return unit < 0x2000 || (unit >= 0xFF60 && unit <= 0xFF9F) ? 1 : 2;
}

int CountDisplayWidth(std::string_view text) {
  int width = 0;
  for (const char16_t unit : ToUtf16(text)) width += DisplayWidthOfUnit(unit);
  return width;
}

}  // namespace meridian
