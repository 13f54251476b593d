#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"

namespace meridian {

/// The tips of "loadingtips/mst" that are valid at one time, in the server's order.
class LoadingTipsMst {
 public:
  struct Tips {
    std::string loadingTipsCd;
    std::string charaCd;
    std::string tipsText;
    std::int64_t start = 0;
    /// 0 for none.
    std::int64_t end = 0;
  };

  LoadingTipsMst() = default;
  LoadingTipsMst(const std::vector<JsonObject>& dataList, std::int64_t timeStamp);

  std::vector<Tips> TipsList;
};

}  // namespace meridian
