#pragma once

#include <limits>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/markup.h"

namespace meridian {

struct TextFormat {
  FontFamily family = FontFamily::Sans;
  bool bold = false;
  float size = 28;
  /// Multiplies every size, those of `size` tags too.
  float scale = 1;
  float lineSpacing = 1;
  float letterSpacing = 0;
  float wrapWidth = std::numeric_limits<float>::infinity();

  bool operator==(const TextFormat&) const = default;
};

/// Characters broken into lines. Lengths are canvas units; y runs down from the first line's top.
struct TextLayout {
  /// The height of a line, in ems.
  static constexpr float kLineHeight = 1.25f;

  struct Character {
    /// Has no font when the character leaves no mark, as a space or a line break.
    Font::Glyph glyph;
    float size = 0;
    /// From the start of its line.
    float x = 0;
    float advance = 0;
  };

  struct Line {
    size_t begin = 0;
    size_t end = 0;
    /// Without trailing spaces.
    float width = 0;
    float top = 0;
    float baseline = 0;
    float height = 0;
  };

  static TextLayout Create(const StyledText& text, const TextFormat& format);

  /// One for each character of the text.
  std::vector<Character> characters;
  /// At least one, even for an empty text.
  std::vector<Line> lines;
  Vec2 size{0, 0};
};

}  // namespace meridian
