#pragma once

#include "core/screen.h"

namespace meridian {

/// The home screen.
class MyPageScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("MyPageScene", SceneParam{}, {SandTimerOption::Show}); }
};

}  // namespace meridian
