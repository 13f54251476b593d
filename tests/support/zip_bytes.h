#pragma once

#include <map>
#include <string>

namespace meridian {

/// A zip file that holds `files` (content by path), uncompressed unless `deflated`.
std::string MakeZip(const std::map<std::string, std::string>& files, bool deflated = false);

}  // namespace meridian
