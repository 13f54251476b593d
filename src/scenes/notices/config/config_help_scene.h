#pragma once

#include "core/screen.h"

namespace meridian {

/// Settings and help.
class ConfigHelpScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("ConfigHelpScene", SceneParam{}); }
};

}  // namespace meridian
