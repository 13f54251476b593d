#include "platform/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <string>

namespace meridian {
namespace {

/// How far the middle of a Chinese character lies above the baseline, in ems.
constexpr float kMiddleAboveBaseline = 0.38f;
/// Keeps a text that was given exactly its preferred width on the same lines.
constexpr float kWrapTolerance = 0.05f;
/// The fewest characters, punctuation included, that the end of a sentence keeps on its line.
constexpr size_t kShortestLastLine = 4;

bool IsLineBreak(char32_t code) { return code == U'\n' || code == U'\u2028' || code == U'\u2029'; }

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == U'\u3000'; }

bool EndsSentence(char32_t code) {
  return std::u32string_view(U"。！？…」』").find(code) != std::u32string_view::npos;
}

/// Controls, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t code) {
  return code < 0x20 || (code >= 0x7f && code < 0xa0) || (code >= 0x200b && code <= 0x200f) ||
         (code >= 0x2028 && code <= 0x202e) || (code >= 0xfe00 && code <= 0xfe0f) || code == 0xfeff;
}

TextLayout::Character Measure(const StyledCharacter& source, const TextFormat& format) {
  TextLayout::Character character;
  character.size = source.style.size.value_or(format.size) * format.scale;
  const char32_t code = source.code == U'\t' ? U' ' : source.code;
  if (IsInvisible(code)) return character;

  const Font::Glyph glyph =
      Font::Get(format.family, format.bold || source.style.bold).FindGlyph(code);
  character.advance = glyph.advance * character.size + format.letterSpacing * format.scale;
  if (!IsSpace(code)) character.glyph = glyph;
  return character;
}

/// For each character, whether a line may end after it.
std::vector<char> FindBreaks(const StyledText& text) {
  [[maybe_unused]] static const bool initialized = (init_linebreak(), true);
  std::vector<utf32_t> codes;
  codes.reserve(text.size());
  for (const StyledCharacter& character : text) codes.push_back(character.code);
  std::vector<char> breaks(text.size());
  if (!text.empty()) set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
  return breaks;
}

class LineBreaker {
 public:
  LineBreaker(const StyledText& text, const TextFormat& format, TextLayout& layout)
      : _text(text), _format(format), _layout(layout), _breaks(FindBreaks(text)) {}

  void Run() {
    size_t begin = 0;
    do {
      const size_t end = FindLineEnd(begin);
      AddLine(begin, end);
      begin = end;
    } while (begin < _text.size());
    if (!_text.empty() && IsLineBreak(_text.back().code)) AddLine(begin, begin);
  }

 private:
  float GetTrailingGap() const { return _format.letterSpacing * _format.scale; }

  size_t FindLineEnd(size_t begin) const {
    const float limit = _format.wrapWidth + GetTrailingGap() + kWrapTolerance;
    float x = 0;
    size_t lastBreak = begin;
    for (size_t i = begin; i < _text.size(); ++i) {
      if (IsLineBreak(_text[i].code)) return i + 1;
      const TextLayout::Character& character = _layout.characters[i];
      x += character.advance;
      // A word that is longer than the line is cut where the line is full.
      if (x > limit && character.glyph.font && i > begin) {
        return lastBreak > begin ? AvoidOrphan(begin, lastBreak) : i;
      }
      if (_breaks[i] == LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
    }
    return _text.size();
  }

  /// Ends a line a little early where the next would hold only a sentence's last character or two.
  size_t AvoidOrphan(size_t begin, size_t end) const {
    size_t paragraphEnd = end;
    while (paragraphEnd < _text.size() && !IsLineBreak(_text[paragraphEnd].code)) {
      if (++paragraphEnd - end >= kShortestLastLine) return end;
    }
    if (!EndsSentence(_text[paragraphEnd - 1].code)) return end;
    if (end - begin < 2 * kShortestLastLine) return end;
    for (size_t early = paragraphEnd - kShortestLastLine; early + kShortestLastLine > end;
         --early) {
      if (_breaks[early - 1] == LINEBREAK_ALLOWBREAK) return early;
    }
    return end;
  }

  void AddLine(size_t begin, size_t end) {
    TextLayout::Line line{.begin = begin, .end = end};
    float size = begin == end ? _format.size * _format.scale : 0;
    float x = 0;
    for (size_t i = begin; i < end; ++i) {
      TextLayout::Character& character = _layout.characters[i];
      character.x = x;
      x += character.advance;
      size = std::max(size, character.size);
      if (character.glyph.font) line.width = x - GetTrailingGap();
    }
    if (!_layout.lines.empty()) {
      const TextLayout::Line& previous = _layout.lines.back();
      line.top = previous.top + previous.height * _format.lineSpacing;
    }
    line.height = size * TextLayout::kLineHeight;
    line.baseline = line.top + line.height / 2 + size * kMiddleAboveBaseline;
    _layout.lines.push_back(line);
    _layout.size = {std::max(_layout.size.x, line.width), line.top + line.height};
  }

  const StyledText& _text;
  const TextFormat& _format;
  TextLayout& _layout;
  std::vector<char> _breaks;
};

}  // namespace

TextLayout TextLayout::Create(const StyledText& text, const TextFormat& format) {
  TextLayout layout;
  layout.characters.reserve(text.size());
  for (const StyledCharacter& character : text) {
    layout.characters.push_back(Measure(character, format));
  }
  LineBreaker(text, format, layout).Run();
  return layout;
}

}  // namespace meridian
