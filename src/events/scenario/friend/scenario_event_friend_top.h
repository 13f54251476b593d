#pragma once

#include "scenes/friend/common/friend_top_screen.h"

namespace meridian {

class ScenarioEventGuideManager;
class ScenarioEventScene;

namespace scenario_event {

/// The hub of the running event's friends: search, friends, received and sent applications, with
/// badges for the friends new since the list was seen and the applications waiting.
class ScenarioEventFriendTopScreen : public FriendTopScreen {
 public:
  ScenarioEventFriendTopScreen();

  static void Describe(Schema<ScenarioEventFriendTopScreen>& schema);

 private:
  Task<bool> Prepare() override;
  Task<void> Present() override;
  Task<Option<FriendTopCounts>> AskCounts() override;

  Ref<ScenarioEventScene> _eventComponent;
  Ref<ScenarioEventGuideManager> guideModalManager;
};

}  // namespace scenario_event
}  // namespace meridian
