#pragma once

#include <string>
#include <string_view>

#include "events/scenario/event_mst.h"

namespace meridian::scenario_event {

/// The change of one history row: `history_param`, negated when the value fell.
int HistoryChange(int historyFrom, int historyTo, int historyParam);
/// "+1,200" for a gain, "-200" for a loss, nothing for none.
std::string FormatHistoryChange(int change);
/// The game's character of the vote character; empty when the event has no such one.
std::string VoteCharaCharaCd(const ScenarioEvent& mst, std::string_view voteCharaCd);

}  // namespace meridian::scenario_event
