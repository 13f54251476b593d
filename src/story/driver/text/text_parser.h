#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "story/driver/text/novel_string.h"

namespace meridian::story {

/// Turns a text into letters. It knows variables and line breaks, and no tags.
namespace TextParser {

/// Puts the value of each `%KEY%` in its place, without looking into the value. An unknown key
/// vanishes, `%%` gives `%`, and a key cannot hold a space or a control character.
std::string ReplaceVariable(std::string_view text, const BlackBoard& parameters);
std::vector<NovelLetter> Parse(std::string_view text, const BlackBoard& parameters);

}  // namespace TextParser

}  // namespace meridian::story
