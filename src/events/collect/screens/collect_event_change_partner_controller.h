#pragma once

#include "core/screen.h"

namespace meridian {

/// The choice of a collect event's partner route.
class CollectEventChangePartnerController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("EventCollectEventChangePartnerScene", SceneParam{}); }
};

}  // namespace meridian
