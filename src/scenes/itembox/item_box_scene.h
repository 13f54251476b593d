#pragma once

#include "core/screen.h"

namespace meridian {

/// The player's items (tab 0) and cards (tab 1).
class ItemBoxScene {
 public:
  struct SceneParam {
    int tabIndex;
  };

  static void ChangeScene(int tabIndex) { EnterScene("ItemBoxScene", SceneParam{tabIndex}); }
};

}  // namespace meridian
