#pragma once

#include <string>

namespace meridian {

/// Forty hexadecimal digits that stay the same on one machine.
std::string GetDeviceUniqueIdentifier();

}  // namespace meridian
