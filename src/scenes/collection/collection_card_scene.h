#pragma once

#include "core/screen.h"

namespace meridian {

/// The cards that the player has gathered.
class CollectionCardScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("CollectionCardScene", SceneParam{}); }
};

}  // namespace meridian
