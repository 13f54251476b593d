#pragma once

#include "core/screen.h"

namespace meridian {

// Each loads its scene with a history entry; the list screens' back buttons lead to the hub.

/// The player's friends.
class FriendListEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("FriendListScene", SceneParam{}); }
};

/// The search for new friends, by code or among the suggested players.
class FriendSearchEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("FriendSearchScene", SceneParam{}); }
};

/// The applications that the player has sent.
class FriendApplicateEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("FriendApplicateScene", SceneParam{}); }
};

/// The applications that wait for the player's answer.
class FriendApplovalPendingEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("FriendApplovalPendingScene", SceneParam{}); }
};

/// The players whom the player has blocked.
class FriendBlacklistEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("FriendBlacklistScene", SceneParam{}); }
};

}  // namespace meridian
