#pragma once

#include <string_view>

#include "platform/scene/templates/template.h"

namespace meridian::ColorUtil {

/// All components are 0 when the text is no colour.
inline Color GetColorFromHex(std::string_view hexString) {
  return ParseColor(hexString).value_or(Color::Clear());
}

}  // namespace meridian::ColorUtil
