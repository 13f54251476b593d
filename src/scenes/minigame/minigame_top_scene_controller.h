#pragma once

#include "core/screen.h"

namespace meridian {

/// The hub of the mini-game.
class MinigameTopSceneController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("MinigameTopScene", SceneParam{}); }
};

}  // namespace meridian
