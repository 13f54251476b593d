#pragma once

#include <string>
#include <string_view>

// Strings are UTF-8 throughout; the lengths that the game counts are UTF-16
// units. Broken sequences and lone surrogates convert to U+FFFD.
namespace meridian {

/// Reads the code point at `position`, which must be inside `text`, and moves
/// past it.
char32_t NextCodePoint(std::string_view text, size_t& position);
void AppendUtf8(std::string& text, char32_t codePoint);

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);

int Utf16Length(std::string_view text);
/// The characters that lie wholly within `count` units from `start`; a pair is
/// never split.
std::string Utf16Substring(std::string_view text, int start, int count);

/// Unicode white space, which includes the ideographic space.
bool IsWhiteSpace(char32_t codePoint);
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace meridian
