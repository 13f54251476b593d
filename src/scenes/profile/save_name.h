#pragma once

#include <string>

#include "platform/scene/routine.h"

namespace meridian {

/// Has the server check a nickname and keep it. When it is neither saved nor refused for its text,
/// a notice is leading back to the title.
struct SaveName {
  static constexpr char SaveNameAction[] = "user/savename";

  static Task<SaveName> Request(Owner owner, std::string playerName);

  bool IsSucceeded = false;
  /// The server refused the text, and says why in `ErrorMessage`.
  bool IsRecoverable = false;
  std::string ErrorMessage;
};

}  // namespace meridian
