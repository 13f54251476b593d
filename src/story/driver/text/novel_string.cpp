/*
 * Turns story data into letters and builds prefixes of them as UTF-8.
 */
#include "story/driver/text/novel_string.h"

#include <algorithm>
#include "foundation/text/strings.h"
#include "foundation/text/unicode.h"
#include "story/driver/text/text_parser.h"

namespace meridian::story {

namespace {

/// How story data writes a line break.
constexpr std::string_view LineBreakTag = "\\n";

}  // namespace

NovelString NovelString::Create(std::string_view text, const BlackBoard& parameters) {
  // Tags become line feeds before the variables are filled in, so a tag inside a value stays as
  // written, while a real line feed in a value does break the line.
  return NovelString(TextParser::Parse(ReplaceAll(text, LineBreakTag, "\n"), parameters));
}

std::string NovelString::ToString(int numLetters) const {
  std::string text;
  for (int i = 0; i < std::min(numLetters, GetLength()); ++i) {
    // The break goes out with the letter after it, so no prefix ends in an empty line: for "a",
    // break, "b", one letter gives "a" alone.
    if (_letters[i].Crlf) text += '\n';
    AppendUtf8(text, _letters[i].Letter);
  }
  return text;
}

}  // namespace meridian::story
