#pragma once

#include "core/screen.h"

namespace meridian {

/// The menu of shops.
class ShopScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("ShopScene", SceneParam{}, {SandTimerOption::Disable}); }
};

}  // namespace meridian
