#include "events/collect/scene_move.h"

#include "core/ui_manager/ui_manager.h"
#include "events/collect/screens/collect_event_mypage_controller.h"
#include "events/common/event_manager.h"
#include "foundation/log.h"

namespace meridian::collect_event {

Routine SceneMove::MoveToDuringEvent(std::int64_t timestamp,
                                     Callback<CollectMst::EventPtr> preChangeScene,
                                     Callback<> notExistEvent) {
  UIManager::Instance().InputNG();
  CollectEventManager& manager = EventManager::Instance().CollectEventManager();
  co_await manager.WaitRequestStatus(manager.SetUp());
  const auto event = manager.DuringTheEvent(timestamp);
  if (!event) {
    // Nothing is wrong: the item waits for the next event.
    LogInfo("No collect event runs at {}", timestamp);
    if (notExistEvent) notExistEvent();
    UIManager::Instance().InputOK();
    co_return;
  }
  manager.SwitchEvent(event->event_cd);
  if (preChangeScene) preChangeScene(event);
  CollectEventMypageController::ChangeScene(false);
}

}  // namespace meridian::collect_event
