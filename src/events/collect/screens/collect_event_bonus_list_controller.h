#pragma once

#include "core/screen.h"

namespace meridian {

/// The rewards of a collect event.
class CollectEventBonusListController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("EventCollectEventBonusListScene", SceneParam{}); }
};

}  // namespace meridian
