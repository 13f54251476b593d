#pragma once

#include "core/screen.h"

namespace meridian {

/// The choice of the story partner.
class ChangePartnerController {
 public:
  struct SceneParam {
    /// The keeper to start on, or -1.
    int index;
  };

  static void ChangeScene(int index = -1) { EnterScene("ChangePartnerScene", SceneParam{index}); }
};

}  // namespace meridian
