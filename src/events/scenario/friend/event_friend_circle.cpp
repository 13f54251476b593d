/*
 * Builds the one FriendCircle through which the event's friend lists, top screen and profile reach
 * the running event. The circle is a table: preparation, header, parameters and profile opening
 * are callbacks, while the search, withdraw, refuse, approve and apply flows are plain data. The
 * callbacks keep no state and ask ScenarioEventManager for the active event on each call, so the
 * table can outlive any one event. PrepareEvent waits for the ScenarioEventScene on the screen's
 * own object, and EventHeader later writes to that same component.
 */
#include "events/scenario/friend/event_friend_circle.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/scenario/scenario_event_manager.h"
#include "foundation/log.h"
#include "platform/graphics/image.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "ui/localize.h"

namespace meridian::scenario_event {
namespace {

// The shared pointer keeps the record alive for a caller that holds it across a suspension, as
// PrepareEvent does while the package loads. Null means that no event is active, so test it before
// use.
std::shared_ptr<const ScenarioEvent> Active() {
  return ScenarioEventManager::Instance().ActiveEvent();
}

// With no active event the key is still present, with an empty string as its value.
JsonObject EventParams() {
  const auto event = Active();
  return {{"event_cd", event ? event->event_cd : std::string()}};
}

ErrorHandlers EventHandlers() { return events::ErrorHandler::CommonHandler(events::kScenarioKit); }

/// Waits for the event's frame, then lays the event's pattern behind the screen.
Task<bool> PrepareEvent(Component* screen) {
  const Ref<ScenarioEventScene> root = screen->Object().GetComponent<ScenarioEventScene>();
  if (!root) {
    LogError("An event's friend screen needs the event's frame beside it");
    co_return false;
  }
  // The lambda tests root on each poll, so the wait also ends when the frame goes away while this
  // routine is suspended.
  co_await Until(
      [root] { return !root || root->Status() == events::EventScene::SceneStatus::Done; });
  // The event is read only after the wait, and root is tested again because a lost frame ends the
  // wait just as a finished one does.
  const auto event = Active();
  if (!root || !event) co_return false;
  const PackageTextureScenarioevent package;
  // The package has to be loaded before a sprite is taken from it. A failed load refuses the
  // screen, but a missing Pattern object only leaves the background out.
  if (!co_await LoadPackage({package})) co_return false;
  if (const auto pattern = screen->Object().FindDescendant("Pattern")) {
    co_await events::AssetsLoader::SyncLoadSprite(package, *event, pattern->GetComponent<Image>(),
                                                  "common/bg_pattern.png");
  }
  co_return true;
}

Task<void> EventHeader(Component* screen, std::string titleKey, void (*back)()) {
  co_await SetUpHeader(titleKey);
  if (const auto root = screen->Object().GetComponent<ScenarioEventScene>()) {
    root->SetUpHeaderUI(true, true, Localize(titleKey));
  }
  // The back handler is set one frame end after both header set-ups, so it follows whatever they
  // do in this frame.
  co_await EndOfFrame();
  UIManager::Instance().Header()->SetOnClickBack({screen, [back] { back(); }});
}

void OpenEventProfile(std::string code, void (*back)()) {
  ScenarioEventFriendProfileEntry::ChangeScene(std::move(code), back);
}

// The same code that the top screen gives to its badge manager, so both name the event alike.
std::string EventCode() {
  const auto event = Active();
  return event ? event->event_cd : std::string();
}

std::string Points(const Friend& player) { return player.DescribePoints(); }

}  // namespace

// Built on the first call and kept until the program ends. The list specs take its address during
// static initialization, when a namespace-level object of this file might not be constructed yet;
// the local static avoids that dependence on order.
const FriendCircle& EventFriendCircle() {
  static const FriendCircle kEvent{
      .commonParams = EventParams,
      .commonHandlers = EventHandlers,
      .prepare = PrepareEvent,
      .header = EventHeader,
      .openProfile = OpenEventProfile,
      .limitAction = "event/user/status",
      .limitKey = "friend_count_max",
      .badgePrefix = EventCode,
      .detail = Points,
      .flows =
          {
              .search = {"event/friend/status", {}, {"0321", "0115", "3006", "3007", "0301"}},
              .withdraw = {.action = "event/friend/cancel",
                           .flat = true,
                           .extra = {{"self_friend_status_key", 3}, {"to_friend_status_key", 2}},
                           .doneCodes = {"0115", "0308"},
                           .goneCodes = {"0323", "0309"},
                           .askKey = "SCENARIO_EVENT_FRIEND_APPLICATE_ABANDON_ASK",
                           .finishKey = "SCENARIO_EVENT_FRIEND_APPLICATE_ABANDON_FINISH"},
              .refuse = {"event/friend/refuse",
                         {"0115", "0307", "0308", "0321"},
                         "FRIEND_APPLOVAL_PENDING_REFUSE_ANNOUNCE1",
                         "FRIEND_APPLOVAL_PENDING_REFUSE_ANNOUNCE2"},
              .approve = {"event/friend/approval",
                          {},
                          {"0304", "0313", "0314", "0307", "0308", "0115", "0301", "0632", "0321",
                           "0320"},
                          "SCENARIO_EVENT_FRIEND_APPLOVAL_PENDING_APPLOVE_ANNOUNCE1",
                          "SCENARIO_EVENT_FRIEND_APPLOVAL_PENDING_ALL_APPLOVE_ANNOUNCE",
                          "SCENARIO_EVENT_FRIEND_APPLOVAL_PENDING_ALL_APPLOVE_ANNOUNCE1"},
              .apply = {"event/friend/request",
                        true,
                        {"0304", "0312", "0317", "0318", "0316", "0315", "0115", "0301", "0632",
                         "0321", "0208", "0205", "0201", "0203", "0204", "0202"},
                        "SCENARIO_EVENT_FRIEND_RECOMMAND_FINISH"},
          },
  };
  return kEvent;
}

}  // namespace meridian::scenario_event
