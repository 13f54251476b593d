/*
 * Compares whole words of a list, so a name never matches inside a longer one.
 */
#include "platform/graphics/render/glx_protocol.h"

#include <algorithm>

namespace meridian::glx {

bool HasExtension(std::string_view extensions, std::string_view name) {
  for (size_t start = 0; start < extensions.size();) {
    // No space follows the last name, so `npos` is cut to the length.
    const size_t end = std::min(extensions.find(' ', start), extensions.size());
    if (extensions.substr(start, end - start) == name) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace meridian::glx
