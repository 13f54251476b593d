#pragma once

#include "core/screen.h"

namespace meridian {

/// The way in to the wardrobe and the room.
class AvatarTopScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("AvatarTopScene", SceneParam{}); }
};

}  // namespace meridian
