#pragma once

#include "core/screen.h"

namespace meridian {

/// The presents that wait: items (0), cards (1) and avatar items (2).
class PresentBoxScene {
 public:
  struct SceneParam {
    int itemType;
  };

  static void ChangeScene(int itemType) { EnterScene("PresentBoxScene", SceneParam{itemType}); }
  static void ChangeSceneAndSwitchCard() { ChangeScene(1); }
  static void ChangeSceneAndSwitchAvatar() { ChangeScene(2); }
};

}  // namespace meridian
