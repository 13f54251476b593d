/*
 * Opens the shared friend profile screen with the event's behaviour plugged in. ChangeScene packs
 * the player's code, the way back and a pointer to one constant FriendProfileSource into the
 * scene's parameter. Through that pointer the shared controller gets the event's actions and the
 * callbacks for route name, header, permission to act and the hub's profile as the fallback.
 */
#include "events/scenario/scenario_event_entries.h"

#include "events/scenario/common/action_names.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/friend/event_friend_circle.h"
#include "events/scenario/scenario_event_manager.h"
#include "scenes/friend/profile/friend_profile_scene_controller.h"
#include "ui/localize.h"

namespace meridian::scenario_event {
namespace {

/// The name of the player's route in the event; the default when the event has none such.
std::string RouteName(const JsonObject& status) {
  const auto event = ScenarioEventManager::Instance().ActiveEvent();
  const std::string route = status.GetAsString("event_route_cd");
  if (event) {
    const auto found = event->route_name_list.find(route);
    // A route that is not in the list, one with a null name and one with an empty name all end in
    // the default text below.
    if (found != event->route_name_list.end() && found->second && !found->second->empty()) {
      return *found->second;
    }
  }
  return Localize("SCENARIO_EVENT_FRIEND_PROFILE_ROUTE_DEFAULT_VALUE");
}

/// Somebody the event cannot show is shown by the hub.
void OpenHubProfile(std::string code) {
  FriendProfileSceneController::ChangeScene(std::move(code));
}

void EventHeader(Component* screen, const std::string& title) {
  if (const auto root = screen->Object().GetComponent<ScenarioEventScene>()) {
    root->SetUpHeaderUI(true, true, title);
  }
}

/// Only a player who has entered the event applies to its players or releases its friends.
Task<bool> HasEntered(Component* screen) {
  using Status = ScenarioEventScene::EventEntryStatus;
  const Ref<ScenarioEventScene> root = screen->Object().GetComponent<ScenarioEventScene>();
  // No answer can be given while the status is Unknown, so the routine waits for it to settle. A
  // lost frame also ends the wait, and the answer is then false.
  co_await Until([root] { return !root || root->GetEventEntryStatus() != Status::Unknown; });
  co_return root && root->GetEventEntryStatus() == Status::Entried;
}

// A local static, so EventFriendCircle is called on first use and the address handed out stays
// valid.
const FriendProfileSource& EventProfileSource() {
  static const FriendProfileSource kEvent{
      .circle = &EventFriendCircle(),
      .statusAction = "event/friend/status",
      .blockedCodes = {"0321", "3007", "0301"},
      .releaseAction = ActionNames::EventFriendCancel,
      .releaseFlat = true,
      .afterRelease = ScenarioEventFriendListEntry::ChangeScene,
      .titleKey = "SCENARIO_EVENT_FRIEND_PROFILE_HEADER_TITLE",
      .hasBlacklist = false,
      .routeName = RouteName,
      .whenBlocked = OpenHubProfile,
      .decorateHeader = EventHeader,
      .mayAct = HasEntered,
  };
  return kEvent;
}

}  // namespace

}  // namespace meridian::scenario_event

namespace meridian {

void ScenarioEventFriendProfileEntry::ChangeScene(std::string friendSearchCode,
                                                  std::function<void()> back) {
  FriendProfileSceneController::SceneParam param;
  param.FriendSearchCode = std::move(friendSearchCode);
  param.BackButtonPressAction = std::move(back);
  // Only the address is stored, so the source must live at least as long as the scene that reads
  // it.
  param.source = &scenario_event::EventProfileSource();
  param.sceneName = SceneName;
  FriendProfileSceneController::ChangeSceneWith(std::move(param));
}

}  // namespace meridian
