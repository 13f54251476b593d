/*
 * Switches the markers off, waits a moment and shows the result of the play with its items and
 * touch counts.
 */
#include "core/ui_manager/ui_manager.h"
#include "events/collect/touch/tasks/touch_game_tasks.h"
#include "events/collect/touch/touch_markers.h"
#include "events/collect/touch/views/touch_game_modals.h"
#include "ui/localize.h"

namespace meridian::collect_event::touch_game {

Routine ExitTask::Start() {
  CollectEventTouchGameSceneController& controller = Controller();
  controller.MarkerController()->SetEnabled(false);
  co_await Seconds(Wait);
  controller.Modals().ResultModal()->Show(
      Localize("COLLECT_EVENT_TOUCH_GAME_RESULT_TITLE_NO_ITEMS"), *controller.CollectItemData,
      controller.CountInfo->NumTouchesThisPlay(), controller.CountInfo->TotalTouchCount());
  // The title task can create this task while the input is still locked, so the lock is lifted
  // here.
  UIManager::Instance().InputOK();
}

}  // namespace meridian::collect_event::touch_game
