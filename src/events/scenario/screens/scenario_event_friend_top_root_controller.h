#pragma once

#include "core/screen.h"

namespace meridian {

/// The hub of a scenario event's friend screens.
class ScenarioEventFriendTopRootController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("EventScenarioEventFriendTopScene", SceneParam{}); }
};

}  // namespace meridian
