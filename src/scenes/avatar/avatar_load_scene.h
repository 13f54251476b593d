#pragma once

#include "core/screen.h"

namespace meridian {

/// The saved looks of the room.
class AvatarLoadScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("AvatarLoadScene", SceneParam{}); }
};

}  // namespace meridian
