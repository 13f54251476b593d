#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/date_time.h"

// How the game writes its numbers and dates. Texts of the table use the same patterns in their
// placeholders ("{0:#,0}"); code that writes a number or a date itself goes through here.
//
// Spacing: a count stands apart from its word and its unit by one half-width space on either
// side ("寶石 1,200 個", "抽 10 次"); ordinals and calendar parts stay tight ("第3話",
// "12月30日"). A label is followed by a full-width colon and no space ("持有寶石：1,200 個").
namespace meridian::formats {

/// Gold, gems, charm, prices and counts: digits grouped by thousands, "12,400".
inline constexpr std::string_view kAmount = "#,0";
/// The same with up to two decimals: "2.5".
inline constexpr std::string_view kDecimal = "#,0.##";
/// A gain or a loss, its sign always shown: "+300", "-1,200", "0".
inline constexpr std::string_view kChange = "+#,0;-#,0;0";
/// A day: "2026.12.30".
inline constexpr std::string_view kDate = "yyyy.MM.dd";
/// A moment in a record of the past: "2026.12.30 09:05".
inline constexpr std::string_view kDateTime = "yyyy.MM.dd HH:mm";
/// A deadline, a period's end, or a moment of the coming weeks: "12月30日 09:05".
inline constexpr std::string_view kDeadline = "M'月'd'日' HH:mm";

/// Whether a number is written in the game's grouped digits or, where a screen's form fixes it so,
/// in plain ones: "12,400" or "12400".
enum class Digits { Grouped, Plain };

std::string Amount(int64_t value);
std::string Amount(int64_t value, Digits digits);
/// An amount that may have a fraction, such as an outfit's charm: "2.5", "1,200".
std::string Decimal(double value);
std::string Change(int64_t value);
std::string Date(const DateTime& value);
std::string DateTimeText(const DateTime& value);
std::string Deadline(const DateTime& value);

/// A word and its number with the game's one space between them: "魅力 1,200".
std::string Labelled(std::string_view word, std::string_view number);
/// A thing and how many of it, the sign standing apart from both: "寶石 × 50", "金幣 × 1,200".
std::string Quantity(std::string_view name, int64_t count);

/// What is left of a time, as every count-down writes it: each part two digits at least ("05",
/// "09"; 100 hours stay "100"). A time already past leaves nothing, "00".
struct TimeLeft {
  std::string days;
  std::string hours;
  std::string minutes;
};
/// In whole hours and the minutes within the hour; `days` is empty.
TimeLeft HoursLeft(int64_t seconds);
/// In whole days, the hours within the day and the minutes within the hour.
TimeLeft DaysLeft(int64_t seconds);

}  // namespace meridian::formats
