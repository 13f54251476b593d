#pragma once

#include "core/screen.h"

namespace meridian {

/// The player's items (tab 0) and cards (tab 1).
class ItemBoxEntry {
 public:
  static constexpr int ItemTab = 0;
  static constexpr int CardTab = 1;

  struct SceneParam {
    int tabIndex;
  };

  static void ChangeScene(int tabIndex) { EnterScene("ItemBoxScene", SceneParam{tabIndex}); }
};

}  // namespace meridian
