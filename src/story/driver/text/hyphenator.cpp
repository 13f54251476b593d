/*
 * Breaks a text by adding up letter widths and putting in line feeds before the label's width is
 * reached. The widths come from the label itself, which is given each new letter to measure, and
 * are then kept per text style for the life of the program.
 */
#include "story/driver/text/hyphenator.h"

#include <map>
#include <tuple>

#include "foundation/text/unicode.h"

namespace meridian::story {

namespace {

float GetTextWidth(Text& text, std::string message) {
  text.SetText(std::move(message));
  return text.GetPreferredWidth();
}

/// A space has no width at the end of a line, so it is measured between two letters.
float GetSpaceWidth(Text& text) { return GetTextWidth(text, "m m") - GetTextWidth(text, "mm"); }

}  // namespace

void Hyphenator::SetHyphenationLetters(std::string_view hyphenationLetters) {
  _hyphenationLetters = ToUtf32(hyphenationLetters);
}

bool Hyphenator::IsHyphenationChara(char32_t letter) const {
  return _hyphenationLetters.find(letter) != std::u32string::npos;
}

// Format leaves the label with whatever it measured last, so the result has to be set after it
// returns.
void Hyphenator::UpdateText(Ref<Text> text, std::string_view message) {
  if (text) text->SetText(Format(*text, message));
}

std::string Hyphenator::Format(Text& text, std::string_view message) {
  // The label must add no breaks of its own to those made here.
  text.SetWrapping(false);
  const float maxWidth = text.Object().GetRect().width;
  Widths& widths = GetWidths(text);
  std::string result;
  float lineWidth = 0;
  bool breakPending = false;
  const auto breakLine = [&] {
    result += '\n';
    lineWidth = 0;
    breakPending = false;
  };

  for (const char32_t letter : ToUtf32(message)) {
    // A line feed that follows a hanging letter meets both conditions but breaks only once, so no
    // empty line appears.
    if (letter == U'\n' || breakPending) breakLine();
    if (letter == U'\n') continue;

    const float width = GetLetterWidth(text, widths, letter);
    // With a width of 35 and letters of 10, three fit (30) and the fourth would reach 40. An
    // ordinary fourth letter starts the next line; a hyphenation letter stays on this one, and the
    // break waits for the letter after it.
    if (lineWidth + width >= maxWidth) {
      breakPending = IsHyphenationChara(letter);
      if (!breakPending) breakLine();
    }
    lineWidth += width;
    AppendUtf8(result, letter);
  }
  return result;
}

Hyphenator::Widths& Hyphenator::GetWidths(const Text& text) {
  using Style = std::tuple<FontFamily, bool, float, float>;
  // References into a std::map survive later insertions, so the one handed out stays valid when
  // other styles are added.
  static std::map<Style, Widths> widths;
  return widths[{text.GetFont(), text.IsBold(), text.GetFontSize(), text.GetLetterSpacing()}];
}

float Hyphenator::GetLetterWidth(Text& text, Widths& widths, char32_t letter) {
  const auto [entry, isNew] = widths.try_emplace(letter);
  if (isNew) {
    entry->second =
        letter == U' ' ? GetSpaceWidth(text) : GetTextWidth(text, ToUtf8(std::u32string{letter}));
  }
  return entry->second;
}

}  // namespace meridian::story
