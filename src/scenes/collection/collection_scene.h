#pragma once

#include "core/screen.h"

namespace meridian {

/// The menu of collections.
class CollectionScene {
 public:
  struct SceneParam {};

  static void ChangeScene() {
    EnterScene("CollectionScene", SceneParam{}, {SandTimerOption::Disable});
  }
};

}  // namespace meridian
