#pragma once

#include <string>
#include <vector>

#include "server/core/action.h"
#include "server/core/refusal.h"

// The sample's events, which run for every player from the day the data folder was made. A test
// control or the debug menu may end one, or its fevers, early.
namespace meridian::server::events {

constexpr char kScenario[] = "scenario";
constexpr char kCollect[] = "collect";

/// A file of data/events/, by its name without the extension.
const Json& ReadEventData(const MasterCall& call, const std::string& name);

/// The events of `kind`, with the ends of those ended early.
std::vector<JsonObject> ListEvents(const MasterCall& call, const std::string& kind);
/// Those of `records` whose period, by the keys `from` and `to`, holds the server's time.
std::vector<JsonObject> FindRunning(const MasterCall& call, std::vector<JsonObject> records,
                                    const std::string& from = "started_at",
                                    const std::string& to = "ended_at");
std::vector<JsonObject> FindRunningEvents(const MasterCall& call, const std::string& kind);

/// The running event of `kind` that the call's "event_cd" names. Refuses with `whenOver` for one
/// that is over or unknown.
JsonObject RequireRunning(const MasterCall& call, const std::string& kind, const Refusal& whenOver);

/// The reply of an event's banner list: the banners that the file `file` of data/events/ keeps
/// under `eventCode`, each with the seconds left until its end (-1 for one without an end).
Json ListEventBanners(const MasterCall& call, const std::string& file,
                      const std::string& eventCode);

}  // namespace meridian::server::events
