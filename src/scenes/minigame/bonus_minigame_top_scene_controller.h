#pragma once

#include "core/screen.h"

namespace meridian {

/// The hub of the bonus game.
class BonusMinigameTopSceneController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("BonusMinigameTopScene", SceneParam{}); }
};

}  // namespace meridian
