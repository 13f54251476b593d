#pragma once

#include "events/collect/collect_mst.h"
#include "events/scenario/event_mst.h"

// Which fever the home screen announces: the first that runs and is new, or was last announced at
// least six hours ago. `userEventStatus` is the data of "user/eventstatus".
namespace meridian {

namespace scenario_event::CheckFeverService {

/// Only events that the player has entered count. `eventMst` is the data of "event/mst".
Option<Fever> Check(int64_t now, const JsonObject& userEventStatus, const JsonObject& eventMst);
bool IsEntried(const ScenarioEvent& event, const JsonObject& userEventStatus);
void SaveShowModalLog(const Fever& fever, int64_t timestamp);

}  // namespace scenario_event::CheckFeverService

namespace collect_event::CheckFeverService {

/// `eventMst` is the data of "collect/mst".
Option<CollectEvent::Fever> Check(int64_t now, const JsonObject& eventMst);
void SaveShowModalLog(const CollectEvent::Fever& fever, int64_t timestamp);

}  // namespace collect_event::CheckFeverService

}  // namespace meridian
