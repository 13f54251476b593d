/*
 * Checks formatting, local time conversion, the rounded time since a login and the ticket recovery
 * rule. A DateTime takes Unix seconds and an offset in seconds, and its patterns print the clock
 * reading at that offset.
 */
#include "foundation/text/date_time.h"

#include <gtest/gtest.h>

namespace meridian {
namespace {

constexpr int64_t kHour = kSecondsPerHour;
constexpr int64_t kDay = kSecondsPerDay;
constexpr int64_t kLeapDay = 1709164800;  // 2024-02-29 00:00 UTC, a Thursday.

TEST(DateTimeTest, FillsPatternsFromTheClockReading) {
  // 21:01:05 UTC on 29 February plus eight hours reads 05:01:05 on 1 March, so the offset moves
  // the date as well.
  const DateTime time(kLeapDay + 21 * kHour + 65, 8 * kHour);
  EXPECT_EQ(time.ToString("yyyy.MM.dd(ddd) HH:mm:ss"), "2024.03.01(週五) 05:01:05");
  EXPECT_EQ(time.ToString("yy年M月d日 dddd", "ja-JP"), "24年3月1日 金曜日");
  // Five hours earlier it is 00:01:05, which h prints as 12. Quoted or escaped letters stand for
  // themselves, and a quote left open at the end prints nothing.
  EXPECT_EQ(time.AddSeconds(-5 * kHour).ToString("ddd h tt 'day' \\d '", "en"), "Fri 12 AM day d ");
  EXPECT_EQ(DateTime(-1, 0).ToString(), "1969/12/31 23:59:59");
}

TEST(DateTimeTest, ThePresentBoxPatternDropsLeadingZerosOfTheDateOnly) {
  EXPECT_EQ(UnixTime::ToDateTimePattern(DateTime(0, 8 * kHour)), "1月1日 08:00");
  EXPECT_EQ(UnixTime::ToDateTimePattern(DateTime(60, 8 * kHour)), "1月1日 08:01");
  EXPECT_EQ(UnixTime::ToDateTimePattern(DateTime(kLeapDay + 23 * kHour + 59 * 60, 0)),
            "2月29日 23:59");
}

TEST(DateTimeTest, LocalTimesRoundTripWithinTheCalendar) {
  const DateTime time = UnixTime::FromUnixTime(kLeapDay);
  EXPECT_EQ(UnixTime::FromDateTime(
                DateTime::Local(time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute())),
            kLeapDay);
  EXPECT_THROW(UnixTime::FromUnixTime(INT64_MAX), std::out_of_range);
}

TEST(DateTimeTest, TimeSinceLoginRoundsUp) {
  // Below 360 seconds the count is 1, even for a login that lies ahead. From there minutes go up
  // to a multiple of five: 601 seconds are just over ten minutes and give 15. Hours and days round
  // up whole.
  const struct {
    int64_t span;
    std::string unit;
    int64_t count;
  } cases[] = {{-600, "MINUTE", 1},    {359, "MINUTE", 1},     {360, "MINUTE", 10},
               {601, "MINUTE", 15},    {3599, "MINUTE", 60},   {kHour, "HOUR", 1},
               {kHour + 1, "HOUR", 2}, {kDay - 1, "HOUR", 24}, {kDay, "DATE", 1},
               {kDay + 1, "DATE", 2}};
  for (const auto& [span, unit, count] : cases) {
    const auto elapsed = UnixTime::GetElapsedSinceLogin(kLeapDay - span, kLeapDay);
    EXPECT_EQ(elapsed.key, "FRIEND_PROFILE_LOGIN" + unit) << span;
    EXPECT_EQ(elapsed.count, count) << span;
  }
}

TEST(DateTimeTest, TicketRecoveryComparesUtcReadings) {
  const int64_t five = kLeapDay + 5 * kHour;
  const auto verify = [](int64_t previous, int64_t current) {
    return VerifyFreeTicketRecover::Verify(previous, current, 5, 9);
  };
  // Midnight on a clock nine hours ahead of UTC comes nine hours before midnight UTC.
  EXPECT_EQ(ToDateTimeOffset(0, 9).UnixSeconds(), -9 * kHour);
  // In UTC readings, 03:30 to 05:00 recovers, while 04:30 to 05:00 and 03:30 to 04:59 do not.
  EXPECT_TRUE(verify(five - 5400, five));
  EXPECT_FALSE(verify(five - 1800, five));
  EXPECT_FALSE(verify(five - 5400, five - 60));
  EXPECT_FALSE(verify(five - kDay - 1800, five));
}

}  // namespace
}  // namespace meridian
