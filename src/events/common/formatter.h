#pragma once

#include "events/common/models/item_event.h"

/// The events' dates as texts, in the device's time zone.
namespace meridian::events::Formatter {

/// Month, day, day name and time.
std::string FormatSimpleDatetime(int64_t timestamp);
/// The text of `key`, with the two times for {0} and {1}.
std::string FormatRange(std::string_view key, int64_t from, int64_t to);
std::string FormatBasicEventPeriod(const EventRecord& mst);
std::string FormatBasicFeverPeriod(const ItemFever& fever);
std::string FormatCollectItemHistoryDateTime(int64_t timestamp);

}  // namespace meridian::events::Formatter
