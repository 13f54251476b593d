#pragma once

#include "core/screen.h"

namespace meridian {

/// The stamp exchange: cards (0), avatar items (1), items (2) and stories (3).
class BarterstampScene {
 public:
  struct SceneParam {
    int tabIndex;
  };

  static void ChangeScene(int tabIndex) { EnterScene("BarterstampScene", SceneParam{tabIndex}); }
};

}  // namespace meridian
