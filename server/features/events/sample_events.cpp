/*
 * Reads events from JSON content and works out which of them run at the call's time. ListEvents
 * passes each event through ApplyEarlyEnds, so early ends from the world are applied on every read
 * and the content itself stays unchanged. FindRunningEvents filters that result, and
 * RequireRunning picks from it the event the call names.
 */
#include "server/features/events/sample_events.h"

#include <algorithm>
#include <map>

#include "server/core/world.h"

namespace meridian::server::events {
namespace {

struct FeverKeys {
  const char* from;
  const char* to;
};

/// The two kinds name the period of a fever differently.
const std::map<std::string, FeverKeys> kFeverKeys = {
    {kScenario, {"fever_started_at", "fever_ended_at"}},
    {kCollect, {"started_at", "ended_at"}},
};

/// Ended early at `end`: the record is over a second before. A period that starts later stays.
void CutShort(JsonObject& record, const char* from, const char* to, int64_t end) {
  // An `end` of 0 means nothing was ended early.
  if (end == 0 || record.GetAsLong(from) > end) return;
  // FindRunning counts the last second as running, hence the minus one: a record of 100 to 500
  // ended at 300 gets 299, so it is over at 300. The minimum keeps an earlier natural end.
  record.Set(to, std::min(record.GetAsLong(to), end - 1));
}

JsonObject ApplyEarlyEnds(const MasterCall& call, const std::string& kind, JsonObject event) {
  const std::string code = event.GetAsString("event_cd");
  CutShort(event, "started_at", "ended_at", call.world.GetEarlyEnd("event", code));
  // `at` throws for a kind missing from the map, so a new kind needs its entry there.
  const FeverKeys keys = kFeverKeys.at(kind);
  // One early end, stored under the event's code, applies to all its fevers.
  const int64_t feverEnd = call.world.GetEarlyEnd("fever", code);
  JsonArray fevers;
  for (JsonObject fever : event.GetAsArray("fever_list")) {
    CutShort(fever, keys.from, keys.to, feverEnd);
    fevers.push_back(std::move(fever));
  }
  // The loop changed copies, so the list must be written back.
  event.Set("fever_list", std::move(fevers));
  return event;
}

}  // namespace

const Json& ReadEventData(const MasterCall& call, const std::string& name) {
  return call.ReadContent("data/events/" + name + ".json");
}

std::vector<JsonObject> ListEvents(const MasterCall& call, const std::string& kind) {
  std::vector<JsonObject> events;
  for (JsonObject event : ReadEventData(call, kind).Members().GetAsArray("event_list")) {
    events.push_back(ApplyEarlyEnds(call, kind, std::move(event)));
  }
  return events;
}

std::vector<JsonObject> FindRunning(const MasterCall& call, std::vector<JsonObject> records,
                                    const std::string& from, const std::string& to) {
  // Both bounds are inclusive.
  std::erase_if(records, [&](const JsonObject& record) {
    return call.now < record.GetAsLong(from) || record.GetAsLong(to) < call.now;
  });
  return records;
}

std::vector<JsonObject> FindRunningEvents(const MasterCall& call, const std::string& kind) {
  return FindRunning(call, ListEvents(call, kind));
}

Json ListEventBanners(const MasterCall& call, const std::string& file,
                      const std::string& eventCode) {
  JsonArray banners;
  for (JsonObject banner : ReadEventData(call, file).Members().GetAsArray(eventCode)) {
    const int64_t end = banner.GetAsLong("end");
    // With an end of 1000, a call at 940 gives 60 and one at 1100 gives 0; a banner past its end
    // stays listed.
    banner.Set("limit_time", end > 0 ? std::max<int64_t>(end - call.now, 0) : -1);
    banners.push_back(std::move(banner));
  }
  return JsonObject{{"banner_list", banners}};
}

JsonObject RequireRunning(const MasterCall& call, const std::string& kind,
                          const Refusal& whenOver) {
  const std::string code = call.GetText("event_cd");
  for (JsonObject& event : FindRunningEvents(call, kind)) {
    if (event.GetAsString("event_cd") == code) return std::move(event);
  }
  throw whenOver;
}

}  // namespace meridian::server::events
