#pragma once

#include "core/screen.h"

namespace meridian {

/// The rewards of a vote.
class ElectEventBonusListController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("ElectEventBonusListScene", SceneParam{}); }
};

}  // namespace meridian
