#pragma once

#include "core/screen.h"

namespace meridian {

/// Brings an account over from another device.
class TakeOverControl {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("TakeOverScene", SceneParam{}); }
};

}  // namespace meridian
