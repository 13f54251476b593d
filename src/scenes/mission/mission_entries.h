#pragma once

#include "core/screen.h"

namespace meridian {

/// The panel missions. Tab -1 lets the screen choose.
class PanelmissionEntry {
 public:
  struct SceneParam {
    int tabIndex;
  };

  static void ChangeScene(int tabIndex) { EnterScene("PanelmissionScene", SceneParam{tabIndex}); }
};

}  // namespace meridian
