/*
 * Derives the server's time and its days from the system's time and two offsets, of which only
 * shift moves the content's dates, and reads the durations that such offsets are written in.
 */
#include "server/core/clock.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>
#include <map>
#include <stdexcept>

namespace meridian::server {

int64_t Clock::Now() const { return GetSystemTime() + shift + advance; }

int64_t Clock::GetSystemTime() const { return systemTime ? systemTime() : std::time(nullptr); }

int64_t Clock::GetContentDay() const { return StartOfDay(Now() - advance); }

int64_t Clock::GetFirstDay() const { return StartOfDay(madeAt + shift); }

int64_t StartOfDay(int64_t time) {
  const std::time_t moment = time;
  std::tm local{};
  localtime_r(&moment, &local);
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  // Lets mktime work out whether summer time holds at midnight, which may differ from the moment
  // given on a day when the clocks change.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

int64_t ParseDuration(std::string_view text) {
  static const std::map<char, int64_t> kUnits = {
      {'d', kSecondsPerDay}, {'h', 60 * 60}, {'m', 60}, {'s', 1}};
  const bool isNegative = text.starts_with('-');
  const char* next = text.data() + (isNegative || text.starts_with('+') ? 1 : 0);
  const char* const end = text.data() + text.size();
  int64_t seconds = 0;
  do {
    uint32_t count = 0;
    const auto [unit, error] = std::from_chars(next, end, count);
    // Refuses a number without a unit, an unknown unit and a count beyond 32 bits. "-1d30s" passes
    // twice and gives -(86400 + 30) = -86430.
    if (error != std::errc() || unit == end || !kUnits.contains(*unit)) {
      throw std::runtime_error(fmt::format("'{}' is no duration like 3d12h30m5s", text));
    }
    seconds += count * kUnits.at(*unit);
    next = unit + 1;
  } while (next != end);
  return isNegative ? -seconds : seconds;
}

}  // namespace meridian::server
