#include "foundation/text/game_formats.h"

#include "foundation/text/format.h"

namespace meridian::formats {

std::string Amount(int64_t value) { return FormatNumber(value, kAmount); }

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

}  // namespace meridian::formats
