#pragma once

#include "core/screen.h"

namespace meridian {

/// The player's own profile.
class MyProfileControl {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("MyProfileScene", SceneParam{}); }
};

}  // namespace meridian
