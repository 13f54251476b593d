#pragma once

#include "core/screen.h"

namespace meridian {

/// The door of a scenario event.
class ScenarioEventTopController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("EventScenarioEventTopScene", SceneParam{}); }
};

}  // namespace meridian
