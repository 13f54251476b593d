#pragma once

#include "core/screen.h"

namespace meridian {

/// The notices written to the player alone.
class PrivateNoticeEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("PrivateNoticeScene", SceneParam{}); }
};

}  // namespace meridian
