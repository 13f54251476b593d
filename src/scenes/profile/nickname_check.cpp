/*
 * Tests a nickname on the device, first for characters above U+FFFF, then for length and
 * blankness, and returns the first fault met.
 */
#include "scenes/profile/nickname_check.h"

#include <algorithm>

#include "foundation/text/strings.h"
#include "foundation/text/unicode.h"

namespace meridian {

NicknameFault CheckNickname(std::string_view name) {
  constexpr int kMaxUtf16Bytes = 13;
  if (std::ranges::any_of(ToUtf32(name), [](char32_t letter) { return letter > 0xFFFF; })) {
    return NicknameFault::Surrogate;
  }
  // Six letters make 12 bytes and fit; seven make 14 and do not.
  const bool fits = Utf16Length(name) * 2 <= kMaxUtf16Bytes && !Trim(name).empty();
  return fits ? NicknameFault::None : NicknameFault::Length;
}

}  // namespace meridian
