#pragma once

#include "core/screen.h"

namespace meridian {

/// The epilogue shop of an event that has one.
class ScenarioEventEpilogShopController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("EventScenarioEventEpilogShopScene", SceneParam{}); }
};

}  // namespace meridian
