#pragma once

#include "core/screen.h"

namespace meridian {

/// The lotteries.
class GachaTopController {
 public:
  struct SceneParam {
    int tabIndex;
    std::string gachaCd;
  };

  static void ChangeScene(int tabIndex = -1, std::string gachaCd = {}) {
    EnterScene("GachaScene", SceneParam{tabIndex, std::move(gachaCd)}, {SandTimerOption::Disable});
  }
};

}  // namespace meridian
