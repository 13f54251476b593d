#pragma once

#include "core/screen.h"

namespace meridian {

/// The hub of a scenario event's mini-game.
class ScenarioEventMinigameTopController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("EventScenarioEventMinigameTopScene", SceneParam{}); }
};

}  // namespace meridian
