#pragma once

#include "core/screen.h"

namespace meridian {

/// Binds the game account to a sign-in account.
class AccountBindControl {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("AccountBindScene", SceneParam{}); }
};

}  // namespace meridian
