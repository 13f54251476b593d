#pragma once

#include "core/screen.h"

namespace meridian {

/// Each keeper's chapters, to read again.
class CollectionStrategyScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("CollectionStrategyScene", SceneParam{}); }
};

}  // namespace meridian
