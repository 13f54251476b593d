#pragma once

#include "foundation/json/json.h"
#include "platform/scene/routine.h"

namespace meridian {

/// Introduces the device to the server, and keeps the answer for the whole run.
struct GameStartRequest {
  static constexpr char GameStartAction[] = "user/gamestart";

  /// One attempt; they must not overlap. After a failure a notice is leading back to the title.
  static Routine Request();

  static bool IsBusy();
  /// Of the latest attempt.
  static bool IsSucceeded();
  /// The data of the last success, which a failed attempt leaves in place.
  static const JsonObject& Result();
};

}  // namespace meridian
