#pragma once

#include "core/screen.h"

namespace meridian {

/// How the elect event's tickets were gained and spent.
class ElectEventCollectItemHistoryController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("ElectEventCollectItemHistoryScene", SceneParam{}); }
};

}  // namespace meridian
