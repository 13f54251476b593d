#pragma once

#include "core/screen.h"

namespace meridian {

/// The rewards of a scenario event.
class ScenarioEventBonusListController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("EventScenarioEventBonusListScene", SceneParam{}); }
};

}  // namespace meridian
