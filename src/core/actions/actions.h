#pragma once

#include "core/actions/action_runner.h"

// The parts of the runner's table, one source file each.
namespace meridian::actions {

ActionRunner::Table MakeSceneActions();
ActionRunner::Table MakePageActions();
ActionRunner::Table MakeSoundActions();

}  // namespace meridian::actions
