#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/text/text.h"

namespace meridian::story {

/// Breaks a text into lines for one label, letter by letter from the start, so that a growing text
/// never moves between lines. Closing punctuation hangs over the edge rather than begin a line.
class Hyphenator {
 public:
  static constexpr std::u32string_view HyphenationLetters =
      U",)]｝、。）〕〉》」』】〙〗〟’”｠»ァィゥェォッャュョヮヵヶっぁぃぅぇぉっゃゅょゎ"
      U"‐゠–〜ー?!！？‼⁇⁈⁉・:;。.";

  void SetHyphenationLetters(std::string_view hyphenationLetters);
  bool IsHyphenationChara(char32_t letter) const;

  /// Does nothing without a label.
  void UpdateText(Ref<Text> text, std::string_view message);
  /// Measures on the label, and so leaves it with another text.
  std::string Format(Text& text, std::string_view message);

 private:
  using Widths = std::unordered_map<char32_t, float>;

  /// Those of the label's font, size and spacing, which every reading shares. The typewriter has
  /// the whole text broken again for each new letter.
  static Widths& GetWidths(const Text& text);
  static float GetLetterWidth(Text& text, Widths& widths, char32_t letter);

  std::u32string _hyphenationLetters{HyphenationLetters};
};

}  // namespace meridian::story
