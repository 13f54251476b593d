/*
 * Fills in the variables first and splits the result into letters second, so line feeds that come
 * from a value count as breaks too. Letters get the default attributes.
 */
#include "story/driver/text/text_parser.h"

#include <utility>
#include "foundation/text/unicode.h"
#include "story/driver/black_board.h"

namespace meridian::story {

namespace {

constexpr char InterpolationLetter = '%';

/// What stands between the percent sign at `start` and the next one, if that makes a token.
Option<std::string> FindToken(std::string_view text, size_t start) {
  if (text[start] != InterpolationLetter) return {};
  for (size_t end = start + 1; end < text.size(); ++end) {
    // Without the cast, the bytes of a non-ASCII key could be negative where char is signed, and
    // would end the key as if they were control characters.
    if (static_cast<unsigned char>(text[end]) <= ' ') break;
    if (text[end] == InterpolationLetter)
      return std::string(text.substr(start + 1, end - start - 1));
  }
  return {};
}

}  // namespace

std::string TextParser::ReplaceVariable(std::string_view text, const BlackBoard& parameters) {
  std::string result;
  for (size_t position = 0; position < text.size();) {
    const Option<std::string> key = FindToken(text, position);
    if (!key) {
      // Copying single bytes keeps UTF-8 whole, since a percent sign never occurs inside a longer
      // character.
      result += text[position++];
      continue;
    }
    if (key->empty()) {
      result += InterpolationLetter;
    } else if (const auto value = parameters.Get(*key)) {
      result += value->AsString();
    }
    // Skips the key and both percent signs. In "Hi %NAME%!" the token starts at 3 and has a key of
    // 4, so reading goes on at 9, with "!".
    position += key->size() + 2;
  }
  return result;
}

std::vector<NovelLetter> TextParser::Parse(std::string_view text, const BlackBoard& parameters) {
  std::vector<NovelLetter> letters;
  bool afterBreak = false;
  for (const char32_t letter : ToUtf32(ReplaceVariable(text, parameters))) {
    if (letter == U'\n') {
      afterBreak = true;
    } else {
      letters.push_back({.Letter = letter, .Crlf = std::exchange(afterBreak, false)});
    }
  }
  return letters;
}

}  // namespace meridian::story
