#pragma once

#include "core/screen.h"

namespace meridian {

/// The directory of events.
class EventTopSceneController {
 public:
  struct SceneParam {};

  static void ChangeScene() {
    EnterScene("EventTopScene", SceneParam{}, {SandTimerOption::Disable});
  }
};

}  // namespace meridian
