/*
 * Formats numbers by pattern, working on decimal text instead of arithmetic. ToDecimalText makes
 * the text; ApplyNumberPattern expands a standard pattern such as "N0" to a custom one, picks the
 * section for the value's sign, and splits the number into digits. Write then rounds, pads and
 * groups those digits and puts the section's prefix and suffix around them. The sign travels apart
 * from the digits, so Write never sees it.
 */
#include "foundation/text/number_pattern.h"

#include <algorithm>
#include <charconv>

#include "foundation/text/strings.h"

namespace meridian {
namespace {

constexpr size_t kGroupSize = 3;
constexpr int kDefaultDecimals = 2;
// A letter and at most two more characters for its count, as in "N2" or "D10".
constexpr size_t kMaxStandardPatternLength = 3;

/// The digits of a magnitude, with no zeros in front of `whole`.
struct Digits {
  std::string whole;
  std::string fraction;

  // An empty `whole` means zero here because ReadDigits strips its leading zeros.
  bool IsZero() const { return whole.empty() && fraction.find_first_not_of('0') == whole.npos; }
};

/// One section of a custom pattern, such as "+#,0.0#pt".
struct Section {
  std::string prefix;
  std::string suffix;
  bool hasDigits = false;
  bool grouped = false;
  size_t minWhole = 0;
  size_t minDecimals = 0;
  size_t maxDecimals = 0;
};

template <typename T>
std::string FixedText(T value) {
  char buffer[400];  // The longest double has some 330 characters in this form.
  return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
}

Digits ReadDigits(std::string_view text) {
  const auto parts = Split(text, ".");
  Digits digits{parts[0], parts.size() > 1 ? parts[1] : ""};
  // Drops the sign too, so "-0.5" leaves an empty whole part and "5". If nothing but these
  // characters is there, the search gives npos and the whole part is emptied.
  digits.whole.erase(0, digits.whole.find_first_not_of("-0"));
  return digits;
}

Digits Round(Digits digits, size_t decimals) {
  // Rounds half away from zero on the first dropped digit. With 2 decimals, 9.996 has '6' there:
  // "99" becomes "00", the 9 becomes 0, and the carry left over puts a 1 in front, giving 10.00.
  bool carry = digits.fraction.size() > decimals && digits.fraction[decimals] >= '5';
  digits.fraction.resize(decimals, '0');
  for (std::string* part : {&digits.fraction, &digits.whole}) {
    for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
  }
  if (carry) digits.whole.insert(0, "1");
  return digits;
}

Section ReadSection(std::string_view pattern) {
  // For "+#,0.0#pt" this gives prefix "+", suffix "pt", grouping, at least 1 whole digit and 1 to
  // 2 decimals.
  const size_t first = pattern.find_first_of("#0");
  Section section;
  section.prefix = pattern.substr(0, first);
  if (first == pattern.npos) return section;

  const size_t end = pattern.find_last_of("#0") + 1;
  const auto parts = Split(pattern.substr(first, end - first), ".");
  const std::string whole = ReplaceAll(parts[0], ",", "");
  section.suffix = pattern.substr(end);
  section.hasDigits = true;
  section.grouped = whole.size() != parts[0].size();
  // Counts places from the first '0' on; without one, the minimum is 0.
  section.minWhole = whole.size() - std::min(whole.find('0'), whole.size());
  if (parts.size() > 1) {
    // Without a '0', rfind gives npos, and adding 1 wraps it to 0 as wanted.
    section.minDecimals = parts[1].rfind('0') + 1;
    section.maxDecimals = parts[1].size();
  }
  return section;
}

std::string Write(const Digits& exact, const Section& section) {
  if (!section.hasDigits) return section.prefix;
  auto [whole, fraction] = Round(exact, section.maxDecimals);
  if (whole.size() < section.minWhole) whole.insert(0, section.minWhole - whole.size(), '0');
  // Works from right to left, so commas already inserted never shift the places still to come:
  // 1234567 gets one at 4, then at 1.
  for (size_t place = whole.size(); section.grouped && place > kGroupSize;) {
    place -= kGroupSize;
    whole.insert(place, ",");
  }
  while (fraction.size() > section.minDecimals && fraction.back() == '0') fraction.pop_back();
  return section.prefix + whole + (fraction.empty() ? "" : ".") + fraction + section.suffix;
}

/// The custom pattern that a standard one stands for; any other pattern
/// unchanged.
std::string ToCustomPattern(std::string_view pattern) {
  // The pattern must not be empty, or substr(1) below throws; ApplyNumberPattern returns before
  // that. "N" becomes "#,0.00", "F1" becomes "0.0" and "D3" becomes "000".
  const std::string letter = ToUpper(pattern.substr(0, 1));
  const Option<int> given = ParseInt(pattern.substr(1)).Filter([](int n) { return n >= 0; });
  // A tail that is no count marks a custom pattern, such as "0.0".
  if (pattern.size() > kMaxStandardPatternLength || (pattern.size() > 1 && !given)) {
    return std::string(pattern);
  }
  if (letter == "D") return std::string(std::max(1, given.GetOrElse(1)), '0');
  const int count = given.GetOrElse(kDefaultDecimals);
  const std::string decimals = count > 0 ? "." + std::string(count, '0') : "";
  if (letter == "N") return "#,0" + decimals;
  return letter == "F" ? "0" + decimals : std::string(pattern);
}

}  // namespace

std::string ToDecimalText(int64_t value) { return std::to_string(value); }

std::string ToDecimalText(float value) { return FixedText(value); }

std::string ToDecimalText(double value) { return FixedText(value); }

std::string ApplyNumberPattern(std::string_view decimalText, std::string_view pattern) {
  // Infinities and NaN contain letters, so they come back as they are.
  const bool finite = decimalText.find_first_not_of("-.0123456789") == decimalText.npos;
  if (pattern.empty() || !finite) return std::string(decimalText);

  // The sections are for positive, negative and zero values; an empty one means
  // the first.
  auto sections = Split(ToCustomPattern(pattern), ";");
  // Fills missing sections with empty ones, so the indexes below are valid.
  sections.resize(3);
  const bool negative = decimalText.starts_with('-');
  const bool ownSection = negative && !sections[1].empty();
  const Section section = ReadSection(sections[ownSection ? 1 : 0]);
  const Digits digits = ReadDigits(decimalText);
  // Zero is judged after rounding: -0.004 under "0.00" takes the zero section and prints "0.00"
  // without a minus.
  if (Round(digits, section.maxDecimals).IsZero()) {
    return Write({}, ReadSection(sections[2].empty() ? sections[0] : sections[2]));
  }
  // A negative section brings its own marks: -5 under "0;(0)" gives "(5)", but under "0" gives
  // "-5".
  return (negative && !ownSection ? "-" : "") + Write(digits, section);
}

}  // namespace meridian
