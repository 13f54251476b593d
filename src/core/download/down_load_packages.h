#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/package_data_request.h"

namespace meridian {

struct DownLoadPackages {
  /// New requests for the main game's packages. Only the two that replace the shipped sounds are
  /// bound; the screens bind the others as they need them.
  static std::vector<PackageDataRequest> AllDownloadPackages();

  static PackageDataRequest DisableAutoBind(PackageDataRequest request);
  static PackageDataRequest EnableAutoBind(PackageDataRequest request);
};

/// With at most one decimal: "3", "1.3".
std::string ByteToMByte(std::int64_t bytes);

}  // namespace meridian
