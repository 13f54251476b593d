#include "core/actions/action_runner.h"
#include "scenes/mission/panelmission_controller.h"

namespace meridian {
namespace {

ActionRunner::Table MakeActions() {
  return {{"panelmission", ActionRunner::OpenOnTab(PanelmissionController::ChangeScene)}};
}

const ActionRunner::Registration kActions(MakeActions);

}  // namespace
}  // namespace meridian
