#include "events/collect/scene_move.h"

#include "events/collect/screens/collect_event_mypage_controller.h"
#include "events/common/event_manager.h"
#include "events/common/scene_move.h"
#include "foundation/log.h"

namespace meridian::collect_event {

Routine SceneMove::MoveToDuringEvent(std::int64_t timestamp,
                                     Callback<CollectMst::EventPtr> preChangeScene,
                                     Callback<> notExistEvent) {
  CollectEventManager& manager = EventManager::Instance().CollectEventManager();
  return manager.ReloadSwitchEnter(
      [timestamp](const auto& loaded) { return loaded.DuringTheEvent(timestamp); },
      {Owner::App(),
       [preChangeScene](CollectMst::EventPtr event) {
         preChangeScene(event);
         CollectEventMypageController::ChangeScene(false);
       }},
      {Owner::App(), [timestamp, notExistEvent] {
         // Nothing is wrong: the item waits for the next event.
         LogInfo("No collect event runs at {}", timestamp);
         notExistEvent();
       }});
}

void SceneMove::MoveToHelp(const CollectEvent& mst) {
  events::SceneMove::MoveToHelp(events::kCollectKit, mst,
                                [] { CollectEventMypageController::ChangeScene(); });
}

}  // namespace meridian::collect_event
