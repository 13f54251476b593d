#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/option.h"

namespace meridian {

bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty fields, so an empty text gives one empty field.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
/// Removes Unicode white space from both ends.
std::string Trim(std::string_view text);
/// A text of several lines, to be shown on one: trimmed, and each run of white space that holds a
/// line break becomes one space.
std::string JoinLines(std::string_view text);
/// A text of several lines, to be shown in a box of few: its empty and blank lines go, and with
/// them a break at its end.
std::string DropBlankLines(std::string_view text);

/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool IsAsciiLetterOrDigit(char c);

/// The whole text must be a decimal number in range. A sign and blanks around
/// it are allowed.
Option<int> ParseInt(std::string_view text);
Option<int64_t> ParseLong(std::string_view text);
Option<float> ParseFloat(std::string_view text);
/// "true" or "false" in any letter case.
Option<bool> ParseBool(std::string_view text);

}  // namespace meridian
