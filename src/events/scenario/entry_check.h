#pragma once

#include <string>

#include "foundation/option.h"
#include "platform/scene/routine.h"

namespace meridian::scenario_event {

/// Whether the player has entered the event. Empty when a notice is leading back to the title.
Task<Option<bool>> EntryCheck(Owner owner, std::string eventCode);

}  // namespace meridian::scenario_event
