#pragma once

#include <functional>
#include <string>

namespace meridian::scenario_event {

/// Another player's profile inside the running scenario event: her event parameter and route,
/// the event's friendship with her, and no blacklist. It is kept out of the scene history; its
/// back button runs `back`.
struct ScenarioEventFriendProfileSceneController {
  static constexpr char SceneName[] = "EventScenarioEventFriendProfileScene";

  static void ChangeScene(std::string friendSearchCode, std::function<void()> back);
  static void ChangeSceneFromRanking(std::string friendSearchCode, std::function<void()> back) {
    ChangeScene(std::move(friendSearchCode), std::move(back));
  }
};

}  // namespace meridian::scenario_event
