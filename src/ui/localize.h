#pragma once

#include <string>
#include <string_view>

#include "foundation/text/format.h"

namespace meridian {

/// The text of `key` with its references expanded; the key itself when there is no such text.
std::string Localize(std::string_view key);

/// The same with its placeholders "{0}", "{1:#,0}" and so on filled in.
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
  return Format(Localize(key), first, rest...);
}

}  // namespace meridian
