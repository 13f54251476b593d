#pragma once

#include "core/screen.h"

namespace meridian {

/// The choice of the route partner, the door into the event.
class ScenarioEventChangePartnerController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("EventScenarioEventChangePartnerScene", SceneParam{}); }
};

}  // namespace meridian
