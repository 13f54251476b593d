/*
 * Merges an event's wording and hands each record's JSON to its base, from which the header's
 * field initialisers then read.
 */
#include "events/common/models/item_event.h"

#include "foundation/log.h"

namespace meridian::events {
namespace {

// Parts {a: 1} and {a: 2, b: 3} give {a: 1, b: 3} and one warning.
JsonObject MergeWording(const std::vector<JsonObject>& parts) {
  JsonObject merged;
  for (const JsonObject& part : parts) {
    for (const auto& [key, value] : part) {
      if (merged.Contains(key)) {
        LogWarning("An event's wording repeats the key \"{}\"", key);
      } else {
        merged.Set(key, value);
      }
    }
  }
  return merged;
}

}  // namespace

ItemFever::ItemFever(JsonObject json, std::string eventCode, const Kit* kit)
    : TimedRecord(std::move(json)), kit(kit), event_cd(std::move(eventCode)) {}

EventWording::EventWording(const std::vector<JsonObject>& parts) : Record(MergeWording(parts)) {}

// `kit` is declared ahead of the lists, so it is already set when `fever_list` and `bonus_list`
// use it. The Kit must outlive the event.
ItemEvent::ItemEvent(JsonObject json, const Kit& kit) : EventRecord(std::move(json)), kit(&kit) {}

}  // namespace meridian::events
