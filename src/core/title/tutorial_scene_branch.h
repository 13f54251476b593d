#pragma once

#include <string_view>

#include "foundation/json/json.h"

namespace meridian {

/// Decides which scene follows each step of the way into the game.
struct TutorialSceneBranch {
  enum class Destination { NameEntry, Prologue, PartnerChoice, Home };

  static Destination Route(int tutorialId, std::string_view nickname);

  static void ChangeScene_Title();
  static void ChangeScene_Downloading(const JsonObject& userStatusminResult);
  static void ChangeScene_ChangePartner();

  /// Whether the tutorial is played ahead of the download, which it never is.
  static constexpr bool IsTutorial() { return false; }
};

}  // namespace meridian
