#pragma once

#include "core/screen.h"

namespace meridian {

/// The choice of the story partner.
class ChangePartnerController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("ChangePartnerScene", SceneParam{}); }
};

}  // namespace meridian
