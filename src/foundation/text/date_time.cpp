#include "foundation/text/date_time.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "foundation/text/game_formats.h"

namespace meridian {
namespace {

constexpr int64_t kFirstReading = -62135596800;  // 0001-01-01 00:00:00
constexpr int64_t kLastReading = 253402300799;   // 9999-12-31 23:59:59
constexpr std::string_view kDefaultPattern = "yyyy/MM/dd HH:mm:ss";

struct CultureNames {
  std::array<std::string_view, 7> days;
  std::string_view shortDay;
  std::string_view longDay;
  std::array<std::string_view, 2> halves;
};

constexpr CultureNames kChinese{
    {"日", "一", "二", "三", "四", "五", "六"}, "週{}", "星期{}", {"上午", "下午"}};
constexpr CultureNames kJapanese{
    {"日", "月", "火", "水", "木", "金", "土"}, "{}", "{}曜日", {"午前", "午後"}};
constexpr CultureNames kEnglish{
    {"Sun", "Mon", "Tues", "Wednes", "Thurs", "Fri", "Satur"}, "{:.3}", "{}day", {"AM", "PM"}};

const CultureNames& NamesOf(std::string_view culture) {
  if (culture.starts_with("zh")) return kChinese;
  return culture.starts_with("ja") ? kJapanese : kEnglish;
}

void RequireInRange(int64_t reading) {
  if (reading >= kFirstReading && reading <= kLastReading) return;
  throw std::out_of_range(fmt::format("The time {} lies outside the years 1 to 9999", reading));
}

std::chrono::sys_days DayOf(int64_t reading) {
  return std::chrono::floor<std::chrono::days>(
      std::chrono::sys_seconds(std::chrono::seconds(reading)));
}

std::string FormatField(const DateTime& time, std::string_view run, const CultureNames& names) {
  const auto number = [&](int value) { return fmt::format("{:0{}}", value, run.size()); };
  switch (run.front()) {
    case 'y':
      return number(run.size() <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      return number(time.Month());
    case 'd':
      if (run.size() <= 2) return number(time.Day());
      return fmt::format(fmt::runtime(run.size() == 3 ? names.shortDay : names.longDay),
                         names.days[time.DayOfWeek()]);
    case 'H':
      return number(time.Hour());
    case 'h':
      return number((time.Hour() + 11) % 12 + 1);
    case 'm':
      return number(time.Minute());
    case 's':
      return number(time.Second());
    case 't':
      return std::string(names.halves[time.Hour() / 12]);
    default:
      return std::string(run);
  }
}

int64_t DivideRoundingUp(int64_t value, int64_t unit) { return (value + unit - 1) / unit; }

}  // namespace

DateTime::DateTime(int64_t unixTime, int utcOffsetSeconds)
    : _unixTime(unixTime), _utcOffset(utcOffsetSeconds) {
  RequireInRange(unixTime);
  const std::chrono::year_month_day date(DayOf(unixTime + utcOffsetSeconds));
  _year = static_cast<int>(date.year());
  _month = static_cast<int>(static_cast<unsigned>(date.month()));
  _day = static_cast<int>(static_cast<unsigned>(date.day()));
}

DateTime DateTime::Local(int year, int month, int day, int hour, int minute, int second) {
  std::tm reading{};
  reading.tm_year = year - 1900;
  reading.tm_mon = month - 1;
  reading.tm_mday = day;
  reading.tm_hour = hour;
  reading.tm_min = minute;
  reading.tm_sec = second;
  reading.tm_isdst = -1;
  return UnixTime::FromUnixTime(std::mktime(&reading));
}

int DateTime::DayOfWeek() const {
  return static_cast<int>(std::chrono::weekday(DayOf(_unixTime + _utcOffset)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
  const int64_t reading = _unixTime + _utcOffset;
  return {reading - DayOf(reading).time_since_epoch().count() * kSecondsPerDay};
}

std::string DateTime::ToString(std::string_view pattern, std::string_view culture) const {
  if (pattern.empty()) pattern = kDefaultPattern;
  std::string text;
  while (!pattern.empty()) {
    const char first = pattern.front();
    size_t length = 0;
    if (first == '\'' || first == '"') {
      length = std::min(pattern.find(first, 1), pattern.size()) + 1;
      text += pattern.substr(1, length - 2);
    } else if (first == '\\') {
      length = 2;
      text += pattern.substr(1, 1);
    } else {
      length = pattern.find_first_not_of(first);
      text += FormatField(*this, pattern.substr(0, length), NamesOf(culture));
    }
    pattern.remove_prefix(std::min(length, pattern.size()));
  }
  return text;
}

DateTime UnixTime::FromUnixTime(int64_t unixTime) {
  RequireInRange(unixTime);
  const std::time_t moment = unixTime;
  std::tm reading{};
  localtime_r(&moment, &reading);
  return {unixTime, static_cast<int>(reading.tm_gmtoff)};
}

int64_t UnixTime::FromDateTime(const DateTime& dateTime) { return dateTime.UnixSeconds(); }

std::string UnixTime::ToDateTimePattern(const DateTime& dateTime) {
  return formats::Deadline(dateTime);
}

UnixTime::ElapsedTime UnixTime::GetElapsedSinceLogin(int64_t timestamp, int64_t now) {
  constexpr int64_t kMinuteStep = 5;
  constexpr int64_t kJustNow = 6 * kSecondsPerMinute;
  const int64_t span = (FromUnixTime(now) - FromUnixTime(timestamp)).totalSeconds;
  if (span >= kSecondsPerDay) {
    return {"FRIEND_PROFILE_LOGINDATE", DivideRoundingUp(span, kSecondsPerDay)};
  }
  if (span >= kSecondsPerHour) {
    return {"FRIEND_PROFILE_LOGINHOUR", DivideRoundingUp(span, kSecondsPerHour)};
  }
  const int64_t minutes = DivideRoundingUp(span, kMinuteStep * kSecondsPerMinute) * kMinuteStep;
  return {"FRIEND_PROFILE_LOGINMINUTE", span >= kJustNow ? minutes : 1};
}

DateTime ToDateTimeOffset(int64_t seconds, int tzOffset) {
  RequireInRange(seconds);
  const int64_t offset = tzOffset * kSecondsPerHour;
  return {seconds - offset, static_cast<int>(offset)};
}

DateTime VerifyFreeTicketRecover::GetRecoverTimeOfToday(const DateTime& now, int recoverHour,
                                                        int tzOffset) {
  if (recoverHour < 0 || recoverHour > 23) throw std::out_of_range("No such recovery hour");
  const int64_t midnight = now.Date().UnixSeconds() + now.UtcOffsetSeconds();
  return ToDateTimeOffset(midnight + recoverHour * kSecondsPerHour, tzOffset);
}

bool VerifyFreeTicketRecover::Verify(int64_t prevTimestamp, int64_t currentTimestamp,
                                     int recoverHour, int tzOffset) {
  const DateTime previous = ToDateTimeOffset(prevTimestamp, tzOffset);
  const DateTime current = ToDateTimeOffset(currentTimestamp, tzOffset);
  const DateTime recover = GetRecoverTimeOfToday(current, recoverHour, tzOffset);
  return (previous - recover).Hours() < 0 && current >= recover;
}

}  // namespace meridian
