#pragma once

#include "core/screen.h"

namespace meridian {

// The ways into the friend screens. Each loads its scene with a history entry; the list screens'
// back buttons lead to the hub.

struct FriendListSceneController {
  struct SceneParam {};
  static void ChangeScene() { EnterScene("FriendListScene", SceneParam{}); }
};

struct FriendSearchSceneController {
  struct SceneParam {};
  static void ChangeScene() { EnterScene("FriendSearchScene", SceneParam{}); }
};

struct FriendApplicateSceneController {
  struct SceneParam {};
  static void ChangeScene() { EnterScene("FriendApplicateScene", SceneParam{}); }
};

struct FriendApplovalPendingSceneController {
  struct SceneParam {};
  static void ChangeScene() { EnterScene("FriendApplovalPendingScene", SceneParam{}); }
};

struct FriendBlacklistSceneController {
  struct SceneParam {};
  static void ChangeScene() { EnterScene("FriendBlacklistScene", SceneParam{}); }
};

}  // namespace meridian
