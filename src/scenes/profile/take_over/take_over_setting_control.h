#pragma once

#include "core/screen.h"

namespace meridian {

/// Prepares the account for a move to another device.
class TakeOverSettingControl {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("TakeOverSettingScene", SceneParam{}); }
};

}  // namespace meridian
