/*
 * Registers the "panelmission" action during static initialization; it opens the panel missions on
 * a tab.
 */
#include "core/actions/action_runner.h"
#include "scenes/mission/mission_entries.h"

namespace meridian {
namespace {

ActionRunner::Table MakeActions() {
  return {{"panelmission", ActionRunner::OpenOnTab(PanelmissionEntry::ChangeScene)}};
}

const ActionRunner::Registration kActions(MakeActions);

}  // namespace
}  // namespace meridian
