#pragma once

#include "core/screen.h"

namespace meridian {

/// The stills that the player has seen.
class CollectionStillScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("CollectionStillScene", SceneParam{}); }
};

}  // namespace meridian
