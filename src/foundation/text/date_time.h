#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace meridian {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

/// Whether `now` lies in a period, both ends included. An `end` of 0 stands for none.
constexpr bool IsInPeriod(int64_t now, int64_t start, int64_t end) {
  return start <= now && (end == 0 || now <= end);
}

/// A length of time in components that all carry its sign.
struct TimeSpan {
  int64_t totalSeconds = 0;

  int64_t Days() const { return totalSeconds / kSecondsPerDay; }
  int Hours() const { return static_cast<int>(totalSeconds % kSecondsPerDay / kSecondsPerHour); }
  int Minutes() const {
    return static_cast<int>(totalSeconds % kSecondsPerHour / kSecondsPerMinute);
  }
  int Seconds() const { return static_cast<int>(totalSeconds % kSecondsPerMinute); }
  auto operator<=>(const TimeSpan&) const = default;
};

/// A clock reading in whole seconds together with its UTC offset. Comparing and
/// subtracting work on the moments. Readings lie in the years 1 to 9999; others
/// throw std::out_of_range.
class DateTime {
 public:
  /// 1970-01-01 00:00:00 UTC.
  DateTime() = default;
  DateTime(int64_t unixTime, int utcOffsetSeconds);
  /// A reading of the device's clock.
  static DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int Year() const { return _year; }
  int Month() const { return _month; }
  int Day() const { return _day; }
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// 0 is Sunday.
  int DayOfWeek() const;
  TimeSpan TimeOfDay() const;
  int64_t UnixSeconds() const { return _unixTime; }
  int UtcOffsetSeconds() const { return _utcOffset; }

  /// These keep the offset.
  DateTime Date() const { return AddSeconds(-TimeOfDay().totalSeconds); }
  DateTime AddSeconds(int64_t seconds) const { return {_unixTime + seconds, _utcOffset}; }

  /// Fills a pattern such as "yyyy/MM/dd (ddd) HH:mm". It knows runs of y, M,
  /// d, H, h, m, s and t; text in quotes or after a backslash is kept. Names
  /// come in Chinese, Japanese or English.
  std::string ToString(std::string_view pattern = "", std::string_view culture = "zh-TW") const;

  TimeSpan operator-(const DateTime& other) const { return {_unixTime - other._unixTime}; }
  bool operator==(const DateTime& other) const { return _unixTime == other._unixTime; }
  auto operator<=>(const DateTime& other) const { return _unixTime <=> other._unixTime; }

 private:
  int64_t _unixTime = 0;
  int _utcOffset = 0;
  int _year = 1970;
  int _month = 1;
  int _day = 1;
};

namespace UnixTime {

/// In the device's time zone.
DateTime FromUnixTime(int64_t unixTime);
int64_t FromDateTime(const DateTime& dateTime);
/// "M月d日 HH:mm", as the present box, the lotteries and the panel missions date things.
std::string ToDateTimePattern(const DateTime& dateTime);

/// A text key and the count for its "{0}".
struct ElapsedTime {
  std::string_view key;
  int64_t count = 0;
};

/// How long ago a friend logged in, rounded up to days, hours or five minutes.
ElapsedTime GetElapsedSinceLogin(int64_t timestamp, int64_t now);

}  // namespace UnixTime

/// The reading is the epoch plus `seconds`; the offset (hours) is attached to
/// it, not applied.
DateTime ToDateTimeOffset(int64_t seconds, int tzOffset);

namespace VerifyFreeTicketRecover {

DateTime GetRecoverTimeOfToday(const DateTime& now, int recoverHour, int tzOffset);
/// Whether the day's recovery hour lies between the two times.
bool Verify(int64_t prevTimestamp, int64_t currentTimestamp, int recoverHour, int tzOffset);

}  // namespace VerifyFreeTicketRecover

}  // namespace meridian
