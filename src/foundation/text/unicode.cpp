/*
 * Converts between UTF-8, UTF-16 and UTF-32. NextCodePoint is the one decoder and AppendUtf8 the
 * one encoder; the conversions loop over them, so both directions treat broken input alike.
 * Lengths and substrings are counted in UTF-16 units, where a code point from 0x10000 up takes
 * two.
 */
#include "foundation/text/unicode.h"

#include <bit>
#include <cstdint>

namespace meridian {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;

// Clearing the low ten bits leaves the base of the half: 0xD83D gives 0xD800, and 0xDE00 gives
// 0xDC00.
bool IsSurrogate(char32_t unit, char32_t half) { return (unit & ~char32_t{0x3FF}) == half; }

bool IsScalar(char32_t codePoint) {
  return codePoint <= kLastCodePoint && !IsSurrogate(codePoint, kHighSurrogate) &&
         !IsSurrogate(codePoint, kLowSurrogate);
}

int Utf16Units(char32_t codePoint) { return codePoint < kFirstSupplementary ? 1 : 2; }

int Utf8Bytes(char32_t codePoint) {
  if (codePoint < 0x80) return 1;
  if (codePoint < 0x800) return 2;
  return codePoint < kFirstSupplementary ? 3 : 4;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& position) {
  const auto lead = static_cast<uint8_t>(text[position++]);
  // The leading one bits give the sequence length: none for ASCII, one for a stray continuation
  // byte. Every path moves `position` at least one byte, so loops over a text end.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  // Keeps the payload bits of the lead byte. E3 81 82 starts with 3, then takes in 1 and 2, six
  // bits each, giving U+3042.
  char32_t codePoint = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed, so the next call reads it as a lead byte and a valid
    // character after a cut sequence survives.
    if (position == text.size() || (text[position] & 0xC0) != 0x80) return kReplacement;
    codePoint = (codePoint << 6) | (text[position++] & 0x3F);
  }
  // Refuses surrogates, values above the last code point and overlong forms: C0 80 decodes to 0,
  // which needs one byte, not two.
  return IsScalar(codePoint) && Utf8Bytes(codePoint) == length ? codePoint : kReplacement;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  constexpr uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  if (!IsScalar(codePoint)) codePoint = kReplacement;
  const int trailing = Utf8Bytes(codePoint) - 1;
  // The number of trailing bytes selects the lead mark; for U+3042 it is 2, giving 0xE0 | 3 =
  // 0xE3.
  text += static_cast<char>(kLeadMarks[trailing] | (codePoint >> (6 * trailing)));
  for (int i = trailing - 1; i >= 0; --i) {
    text += static_cast<char>(0x80 | ((codePoint >> (6 * i)) & 0x3F));
  }
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string result;
  for (size_t position = 0; position < text.size();) result += NextCodePoint(text, position);
  return result;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string result;
  for (size_t position = 0; position < text.size();) {
    const char32_t codePoint = NextCodePoint(text, position);
    if (codePoint < kFirstSupplementary) {
      result += static_cast<char16_t>(codePoint);
      continue;
    }
    // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D make 0xD83D; the low ten bits, 0x200,
    // make 0xDE00.
    result += static_cast<char16_t>(kHighSurrogate + ((codePoint - kFirstSupplementary) >> 10));
    result += static_cast<char16_t>(kLowSurrogate + (codePoint & 0x3FF));
  }
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t codePoint : text) AppendUtf8(result, codePoint);
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t codePoint = text[i];
    // Only a high half directly followed by a low one is joined, and the low one is then skipped.
    // A lone half goes on to AppendUtf8, which replaces it.
    if (IsSurrogate(codePoint, kHighSurrogate) && i + 1 < text.size() &&
        IsSurrogate(text[i + 1], kLowSurrogate)) {
      codePoint = kFirstSupplementary + ((codePoint & 0x3FF) << 10) + (text[++i] & 0x3FF);
    }
    AppendUtf8(result, codePoint);
  }
  return result;
}

int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

std::string Utf16Substring(std::string_view text, int start, int count) {
  std::string result;
  int64_t offset = 0;
  for (const char32_t codePoint : ToUtf32(text)) {
    const int64_t next = offset + Utf16Units(codePoint);
    // Stops at a character that would end past the limit: with start 0 and count 2, "a" followed
    // by a pair gives just "a". A pair that begins before `start` is left out whole as well.
    if (next - start > count) break;
    if (offset >= start) AppendUtf8(result, codePoint);
    offset = next;
  }
  return result;
}

bool IsWhiteSpace(char32_t codePoint) {
  constexpr std::u32string_view kSpaces =
      U" \t\n\v\f\r\x85\xA0\u1680\u2028\u2029\u202F\u205F\u3000";
  return kSpaces.find(codePoint) != kSpaces.npos || (codePoint >= 0x2000 && codePoint <= 0x200A);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

}  // namespace meridian
