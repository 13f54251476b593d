#include "foundation/text/display_width.h"

#include "foundation/text/unicode.h"

namespace meridian {

int CountDisplayWidth(std::string_view text) {
  int width = 0;
  for (const char16_t unit : ToUtf16(text)) {
    if (unit < 0x20) continue;
    width += unit < 0x2000 || (unit >= 0xFF60 && unit <= 0xFF9F) ? 1 : 2;
  }
  return width;
}

}  // namespace meridian
