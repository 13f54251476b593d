#pragma once

#include <cstdint>
#include <string>

namespace meridian::UnixTime {

/// "3 days ago" and the like, in the words of the text table.
std::string GetLastLoginTime(int64_t timestamp);

}  // namespace meridian::UnixTime
