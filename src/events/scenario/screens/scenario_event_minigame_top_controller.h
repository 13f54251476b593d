#pragma once

#include "core/screen.h"

namespace meridian {

/// The hub of a scenario event's mini-game.
class ScenarioEventMinigameTopController {
 public:
  struct SceneParam {
    /// A play was refused for stamina after the top had closed: the top offers a refill.
    bool offersStamina = false;
  };

  static void ChangeScene() { EnterScene("EventScenarioEventMinigameTopScene", SceneParam{}); }
  static void ChangeSceneOfferingStamina() {
    EnterScene("EventScenarioEventMinigameTopScene", SceneParam{true});
  }
};

}  // namespace meridian
