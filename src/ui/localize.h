#pragma once

#include <string>
#include <string_view>

#include "foundation/text/format.h"
#include "foundation/text/game_formats.h"

namespace meridian {

/// The text of `key` with its references expanded; the key itself when there is no such text.
std::string Localize(std::string_view key);

/// The same with its placeholders "{0}", "{1:#,0}" and so on filled in.
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
  return Format(Localize(key), first, rest...);
}

/// A count-down in the text of `key`, "{0}" the whole hours and "{1}" the minutes within the hour:
/// "剩餘 05 小時 09 分".
inline std::string LocalizeTimeLeft(std::string_view key, int64_t seconds) {
  const formats::TimeLeft left = formats::HoursLeft(seconds);
  return Localize(key, left.hours, left.minutes);
}

/// The same counted in days: "{0}" the days, "{1}" the hours within the day, "{2}" the minutes.
inline std::string LocalizeDaysLeft(std::string_view key, int64_t seconds) {
  const formats::TimeLeft left = formats::DaysLeft(seconds);
  return Localize(key, left.days, left.hours, left.minutes);
}

}  // namespace meridian
