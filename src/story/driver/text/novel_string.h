#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace meridian::story {

class BlackBoard;

struct NovelLetterAttribute {
  /// The text area's own size.
  static constexpr int DefaultSize = -1;

  bool Bold = false;
  bool Italic = false;
  int Size = DefaultSize;
  std::uint32_t Color = 0xFFFFFF;
};

struct NovelLetter {
  /// A whole character, so that no prefix of a text ends in half of one.
  char32_t Letter = 0;
  /// A line break comes before this letter.
  bool Crlf = false;
  NovelLetterAttribute Attribute;
};

/// A story text with its line breaks restored and its variables filled in. Breaks are no letters:
/// a run of them counts once, and those at the end vanish.
class NovelString {
 public:
  static NovelString Create(std::string_view text, const BlackBoard& parameters);

  explicit NovelString(std::vector<NovelLetter> letters) : _letters(std::move(letters)) {}

  int GetLength() const { return static_cast<int>(_letters.size()); }
  const std::vector<NovelLetter>& ToLetterArray() const { return _letters; }
  std::string ToString() const { return ToString(GetLength()); }
  /// The first letters only.
  std::string ToString(int numLetters) const;

 private:
  std::vector<NovelLetter> _letters;
};

/// The text as the player reads it.
inline std::string ExpandText(std::string_view text, const BlackBoard& parameters) {
  return NovelString::Create(text, parameters).ToString();
}

}  // namespace meridian::story
