/*
 * Shows the guide modal, waits until it is hidden or gone, and creates the main task before this
 * one removes itself.
 */
#include "events/collect/touch/touch_game_modals.h"
#include "events/collect/touch/touch_game_tasks.h"

namespace meridian::collect_event::touch_game {

Routine GuideTask::Start() {
  const Ref<TouchGameGuideModalController> guide = Controller().Modals().GuideModal();
  guide->Show();
  co_await While([guide] { return guide && guide->IsVisible(); });
  Create(TaskKind::Main);
  DestroySelf();
}

}  // namespace meridian::collect_event::touch_game
