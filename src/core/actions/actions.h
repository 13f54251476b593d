#pragma once

#include "core/actions/action_runner.h"

// The core's own parts of the runner's table, one source file each; features register theirs
// beside their code.
namespace meridian::actions {

ActionRunner::Table MakeSceneActions();
ActionRunner::Table MakeSoundActions();

}  // namespace meridian::actions
