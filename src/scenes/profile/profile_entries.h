#pragma once

#include "core/screen.h"

namespace meridian {

/// The login bonuses received so far.
class LoginBonusHistoryEntry {
 public:
  static void ChangeScene() { EnterScene("LoginBonusHistoryScene"); }
};

}  // namespace meridian
