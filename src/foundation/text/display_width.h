#pragma once

#include <string_view>

namespace meridian {

/// How wide a profile or message text counts, by UTF-16 unit: 0 below U+0020; 1 below U+2000 and
/// for the half-width forms U+FF60 to U+FF9F; 2 for any other unit, so a surrogate pair counts 4.
int CountDisplayWidth(std::string_view text);

/// The width of one UTF-16 unit, as `CountDisplayWidth` counts it.
int DisplayWidthOfUnit(char32_t unit);

}  // namespace meridian
