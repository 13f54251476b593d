#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"

namespace meridian {

/// What the tags around a character ask for, over the label's own look.
struct CharacterStyle {
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
  bool italic = false;
};

struct StyledCharacter {
  char32_t code = 0;
  /// Of its first byte in the source text.
  size_t offset = 0;
  CharacterStyle style;
};

using StyledText = std::vector<StyledCharacter>;

/// Applies the `color`, `size`, `b` and `i` tags. An unclosed tag holds to the end; anything else
/// in angle brackets is text. Invalid UTF-8 becomes the replacement character.
StyledText ParseMarkup(std::string_view text);
/// Takes every character as it stands, for what players type.
StyledText ParsePlainText(std::string_view text);

}  // namespace meridian
