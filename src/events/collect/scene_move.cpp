/*
 * Leads the player from outside the event to the screen that fits the event running at a given
 * time, or to its help. A running collect event opens its own my page, while a vote is passed on
 * to the elect events' manager.
 */
#include "events/collect/scene_move.h"

#include "events/collect/collect_event_manager.h"
#include "events/collect/collect_kit.h"
#include "events/collect/screens/collect_event_mypage_controller.h"
#include "events/common/frame/scene_move.h"
#include "events/elect/elect_event_manager.h"
#include "events/elect/screens/elect_event_mypage_controller.h"
#include "foundation/log.h"

namespace meridian::collect_event {

// `preChangeScene` runs before any change of scene, for a vote too; `notExistEvent` runs instead
// when no collect event is on.
Routine SceneMove::MoveToDuringEvent(std::int64_t timestamp,
                                     Callback<CollectMst::EventPtr> preChangeScene,
                                     Callback<> notExistEvent) {
  CollectEventManager& manager = CollectEventManager::Instance();
  // Filled by the callback through a reference, which holds because this routine waits for the
  // reload to end.
  std::string vote;
  co_await manager.ReloadSwitchEnter(
      [timestamp](const auto& loaded) { return loaded.DuringTheEvent(timestamp); },
      {Owner::App(),
       [preChangeScene, &vote](CollectMst::EventPtr event) {
         preChangeScene(event);
         if (event->IsVote()) {
           // Only noted here, since the vote needs a second reload, and that must be awaited
           // outside this plain callback.
           vote = event->event_cd;
         } else {
           CollectEventMypageController::ChangeScene(false);
         }
       }},
      {Owner::App(), [timestamp, notExistEvent] {
         // Nothing is wrong: the item waits for the next event.
         LogInfo("No collect event runs at {}", timestamp);
         notExistEvent();
       }});
  // Empty when the my page was already opened or no event was found.
  if (vote.empty()) co_return;
  // The running event is a vote: its items lead to its own my page.
  co_await ElectEventManager::Instance().ReloadSwitchEnter(
      vote, {Owner::App(), [](ElectMst::EventPtr) { ElectEventMypageController::ChangeScene(); }},
      {Owner::App(), [vote] { LogInfo("The vote \"{}\" has ended", vote); }});
}

void SceneMove::MoveToHelp(const CollectEvent& mst) {
  events::SceneMove::MoveToHelp(events::kCollectKit, mst,
                                [] { CollectEventMypageController::ChangeScene(); });
}

}  // namespace meridian::collect_event
