#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/version.h"

namespace meridian {

struct AndroidVersion {
  static std::string GetAppVersion() { return GetProjectVersion(); }
  static std::string GetBuildNo() { return "1"; }
};

struct PlatformUtility {
  static std::string GetPlatformName();
};

/// Compares the first three numbers of two dotted versions. Empty when either is malformed.
std::optional<bool> IsOlderVersion(std::string_view version, std::string_view other);

}  // namespace meridian
