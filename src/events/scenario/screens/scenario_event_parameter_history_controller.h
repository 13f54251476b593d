#pragma once

#include "core/screen.h"

namespace meridian {

/// How the event parameter has grown.
class ScenarioEventParameterHistoryController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("EventScenarioEventParameterHistoryScene", SceneParam{}); }
};

}  // namespace meridian
