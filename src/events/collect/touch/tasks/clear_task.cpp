/*
 * Plays the clear effect, which a press can hide, shows the gathered rewards, and then ends the
 * play or returns to the title task.
 */
#include "core/screen.h"
#include "events/collect/touch/tasks/touch_game_tasks.h"
#include "events/collect/touch/touch_markers.h"
#include "events/collect/touch/views/touch_game_presentation.h"
#include "platform/input/input.h"

namespace meridian::collect_event::touch_game {

Routine ClearTask::Start() {
  CollectEventTouchGameSceneController& controller = Controller();
  co_await controller.EffectController()->Show(TouchGameEffectController::ClearEffect);
  _completed = true;
  if (!controller.Bonuses->IsEmpty()) co_await ShowGatheredBonuses(this, true);
  // Only an empty stock ends the play here. With 3 items left at a cost of 5, the title task runs
  // first and then creates the exit task.
  if (controller.CollectItemData->Qt() <= 0) {
    Create(TaskKind::Exit);
    DestroySelf();
    co_return;
  }
  co_await CoverScreen();
  co_await Seconds(NewStageTransitionWaitSeconds);
  controller.MarkerController()->RemoveAll();
  // The title asks the server again, which names the next stage.
  Create(TaskKind::Title);
  DestroySelf();
}

void ClearTask::Update() {
  if (!_completed && Input::WasPointerPressed()) Controller().EffectController()->Hide();
}

}  // namespace meridian::collect_event::touch_game
