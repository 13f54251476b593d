#include "foundation/text/game_formats.h"

#include <algorithm>

#include "foundation/text/format.h"

namespace meridian::formats {

std::string Amount(int64_t value) { return FormatNumber(value, kAmount); }

std::string Amount(int64_t value, Digits digits) {
  return digits == Digits::Grouped ? Amount(value) : std::to_string(value);
}

std::string Decimal(double value) { return FormatNumber(value, kDecimal); }

std::string Change(int64_t value) { return FormatNumber(value, kChange); }

std::string Date(const DateTime& value) { return value.ToString(kDate); }

std::string DateTimeText(const DateTime& value) { return value.ToString(kDateTime); }

std::string Deadline(const DateTime& value) { return value.ToString(kDeadline); }

std::string Labelled(std::string_view word, std::string_view number) {
  std::string text(word);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (!text.empty()) text += ' ';
  return text.append(number);
}

std::string Quantity(std::string_view name, int64_t count) {
  return Labelled(name, "× " + Amount(count));
}

namespace {

std::string TwoDigits(int64_t value) { return FormatNumber(value, "D2"); }

}  // namespace

TimeLeft HoursLeft(int64_t seconds) {
  const TimeSpan left{std::max<int64_t>(seconds, 0)};
  return {"", TwoDigits(left.totalSeconds / kSecondsPerHour), TwoDigits(left.Minutes())};
}

TimeLeft DaysLeft(int64_t seconds) {
  const TimeSpan left{std::max<int64_t>(seconds, 0)};
  return {TwoDigits(left.Days()), TwoDigits(left.Hours()), TwoDigits(left.Minutes())};
}

}  // namespace meridian::formats
