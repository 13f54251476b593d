/*
 * Shows the event's guide if the scene has one and waits until either of its callbacks sets the
 * flag, then hands over to the main task.
 */
#include "events/collect/frame/collect_event_scene.h"
#include "events/collect/touch/tasks/touch_game_tasks.h"
#include "events/collect/touch/touch_game_scene.h"

namespace meridian::collect_event::touch_game {

Routine GuideTask::Start() {
  const Ref<CollectEventGuideManager> guide = Controller().GuideModalManager();
  if (guide) {
    co_await guide->ShowModal({this, &GuideTask::OnGuideDone}, {this, &GuideTask::OnGuideDone});
    co_await Until([this] { return _isDone; });
  }
  Create(TaskKind::Main);
  DestroySelf();
}

}  // namespace meridian::collect_event::touch_game
