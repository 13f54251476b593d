#pragma once

#include "core/screen.h"

namespace meridian {

/// The stamps gained and spent.
class BarterstampHistoryController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("BarterstampHistoryScene", SceneParam{}); }
};

}  // namespace meridian
