#pragma once

#include <string>

#include "core/screen.h"

namespace meridian::scenario_event {

// The ways into a scenario event's friend lists, each entered in the scene history.

struct FriendSearchSceneController {
  struct SceneParam {};
  static void ChangeScene() { EnterScene("EventScenarioEventFriendSearchScene", SceneParam{}); }
};

struct FriendListSceneController {
  struct SceneParam {};
  static void ChangeScene() { EnterScene("EventScenarioEventFriendListScene", SceneParam{}); }
};

struct FriendApplicateSceneController {
  struct SceneParam {};
  static void ChangeScene() { EnterScene("EventScenarioEventFriendApplicateScene", SceneParam{}); }
};

struct FriendApplovalPendingSceneController {
  struct SceneParam {};
  static void ChangeScene() {
    EnterScene("EventScenarioEventFriendApplovalPendingScene", SceneParam{});
  }
};

}  // namespace meridian::scenario_event
