/*
 * Parses JSON text and returns the members of its top-level value.
 */
#pragma once

#include <string_view>

#include "foundation/json/json.h"

namespace meridian {

inline JsonObject ParseObject(std::string_view text) { return Json::Parse(text).Members(); }

}  // namespace meridian
