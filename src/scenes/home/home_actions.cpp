/*
 * Registers the action `event_top`, so that running it by name opens the event directory through
 * `EventTopSceneController::ChangeScene`.
 */
#include "core/actions/action_runner.h"
#include "scenes/home/event_top/event_top_scene_controller.h"

namespace meridian {
namespace {

ActionRunner::Table MakeActions() {
  return {{"event_top", ActionRunner::Open([] { EventTopSceneController::ChangeScene(); })}};
}

const ActionRunner::Registration kActions(MakeActions);

}  // namespace
}  // namespace meridian
