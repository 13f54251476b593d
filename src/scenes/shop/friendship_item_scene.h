#pragma once

#include "core/screen.h"

namespace meridian {

/// The shop of items that raise a parameter.
class FriendshipItemScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("FriendshipItemScene", SceneParam{}); }
};

}  // namespace meridian
