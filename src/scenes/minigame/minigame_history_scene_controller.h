#pragma once

#include "core/screen.h"

namespace meridian {

/// The rounds that were played.
class MinigameHistorySceneController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("MiniGameHistoryScene", SceneParam{}); }
};

}  // namespace meridian
