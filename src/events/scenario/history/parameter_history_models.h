#pragma once

#include <string>
#include <string_view>

#include "events/scenario/event_mst.h"

namespace meridian::scenario_event {

/// The game's character of the vote character; empty when the event has no such one.
std::string VoteCharaCharaCd(const ScenarioEvent& mst, std::string_view voteCharaCd);

}  // namespace meridian::scenario_event
