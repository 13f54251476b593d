/*
 * Splits, joins, trims and parses UTF-8 text. Splitting and letter case work on bytes, while
 * trimming reads whole code points so that it can recognize Unicode blanks. The parsers trim first
 * and return an empty Option on failure instead of throwing.
 */
#include "foundation/text/strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "foundation/text/unicode.h"

namespace meridian {
namespace {

// Bytes of multi-byte characters lie outside both letter ranges, so UTF-8 text stays intact.
std::string ShiftLetters(std::string_view text, char from, char to) {
  constexpr int kLetters = 26;
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + kLetters) c = static_cast<char>(c - from + to);
  }
  return result;
}

template <typename T>
Option<T> ParseNumber(std::string_view text) {
  std::string digits = Trim(text);
  // std::from_chars takes a minus but no plus, so one plus is removed. "+-5" keeps its plus and
  // therefore fails.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  T value{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // The second test refuses trailing text, as in "12px"; the first covers empty and out-of-range
  // input.
  if (error != std::errc() || stop != end) return {};
  return value;
}

}  // namespace

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Replacements are not searched again, so `to` may contain `from`. An empty `from` changes
  // nothing.
  return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  // An empty separator would be found at 0 forever, so it skips the loop and the text stays one
  // field.
  while (!separator.empty()) {
    const size_t place = text.find(separator);
    if (place == text.npos) break;
    fields.emplace_back(text.substr(0, place));
    text.remove_prefix(place + separator.size());
  }
  fields.emplace_back(text);
  return fields;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  return fmt::format("{}", fmt::join(parts, separator));
}

std::string Trim(std::string_view text) {
  size_t first = text.npos;
  size_t last = 0;
  // Code points are decoded forwards only, so one pass notes where the first non-blank starts and
  // the last one ends. For " a b " these are 1 and 4, which gives "a b".
  for (size_t position = 0; position < text.size();) {
    const size_t start = position;
    if (IsWhiteSpace(NextCodePoint(text, position))) continue;
    first = std::min(first, start);
    last = position;
  }
  return first == text.npos ? "" : std::string(text.substr(first, last - first));
}

std::string JoinLines(std::string_view text) {
  const std::string trimmed = Trim(text);
  std::string joined;
  size_t blanks = std::string::npos;  // Where the run of white space before this began.
  bool breaks = false;
  for (size_t position = 0; position < trimmed.size();) {
    const size_t start = position;
    const char32_t code = NextCodePoint(trimmed, position);
    if (IsWhiteSpace(code)) {
      if (blanks == std::string::npos) blanks = start;
      breaks = breaks || code == U'\n' || code == U'\r' || code == U'\u2028' || code == U'\u2029';
      continue;
    }
    if (blanks != std::string::npos) {
      // A run without a line break is copied as it was: "a  b \n c" becomes "a  b c", with the
      // double space kept.
      joined += breaks ? " " : trimmed.substr(blanks, start - blanks);
      blanks = std::string::npos;
      breaks = false;
    }
    joined.append(trimmed, start, position - start);
  }
  return joined;
}

std::string DropBlankLines(std::string_view text) {
  std::vector<std::string> lines = Split(text, "\n");
  // Lines that stay keep their own indentation and trailing blanks; only the test is trimmed.
  std::erase_if(lines, [](const std::string& line) { return Trim(line).empty(); });
  return Join(lines, "\n");
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

bool IsAsciiLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

Option<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

Option<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }

Option<float> ParseFloat(std::string_view text) {
  // std::from_chars also accepts "inf" and "nan", which the filter turns into failures.
  return ParseNumber<float>(text).Filter([](float value) { return std::isfinite(value); });
}

Option<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return {};
  return word == "true";
}

}  // namespace meridian
