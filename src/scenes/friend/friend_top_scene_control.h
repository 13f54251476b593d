#pragma once

#include "core/screen.h"

namespace meridian {

/// The hub of the friend screens.
class FriendTopSceneControl {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("FriendTopScene", SceneParam{}); }
};

}  // namespace meridian
