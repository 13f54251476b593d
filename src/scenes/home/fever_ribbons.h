#pragma once

#include <cstdint>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace meridian {

class CollectEventMainPartSceneComponent;

/// Switches the screen's fever ribbons, the story's among them, to the fever of the collect or
/// elect event that runs at `now`; both events must have been set up. A screen without `ribbons`
/// has none to switch.
void ShowFeverRibbons(Ref<CollectEventMainPartSceneComponent> ribbons, int64_t now);

/// Sets up the collect and elect events first.
Routine SetUpAndShowFeverRibbons(Ref<CollectEventMainPartSceneComponent> ribbons, int64_t now);

}  // namespace meridian
