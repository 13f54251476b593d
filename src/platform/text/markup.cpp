/*
 * Turns a label's source text into a list of characters, each with its byte offset and style.
 * `ParseMarkup` offers whatever stands between angle brackets to `OpenTags`, which keeps a stack
 * for each kind of tag, and takes the style anew after each tag that was accepted.
 * `ParsePlainText` gives the same list without looking for tags.
 */
#include "platform/text/markup.h"

#include <charconv>
#include <map>

#include "foundation/text/unicode.h"
#include "platform/scene/templates/template.h"

namespace meridian {
namespace {

constexpr size_t kLongestTag = 48;
constexpr int kLargestSize = 500;

std::optional<Color> ReadColor(std::string_view text) {
  static const std::map<std::string_view, std::string_view> kNames = {
      {"black", "#000000"},  {"blue", "#0000ff"}, {"brown", "#a52a2a"},   {"cyan", "#00ffff"},
      {"green", "#008000"},  {"grey", "#808080"}, {"magenta", "#ff00ff"}, {"orange", "#ffa500"},
      {"purple", "#800080"}, {"red", "#ff0000"},  {"white", "#ffffff"},   {"yellow", "#ffff00"}};
  if (const std::optional<Color> color = ParseColor(text)) return color;
  const auto named = kNames.find(text);
  return named == kNames.end() ? std::nullopt : ParseColor(named->second);
}

std::optional<float> ReadSize(std::string_view text) {
  int size = 0;
  // Reads leading digits only, so "24px" gives 24. Text without them, or a number too large for an
  // int, leaves 0 and is refused, while "900" is lowered to 500.
  std::from_chars(text.data(), text.data() + text.size(), size);
  if (size <= 0) return std::nullopt;
  return static_cast<float>(std::min(size, kLargestSize));
}

std::string_view Unquote(std::string_view text) {
  const bool isQuoted =
      text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text[0];
  return isQuoted ? text.substr(1, text.size() - 2) : text;
}

/// The tags that are open. Each kind nests on its own.
class OpenTags {
 public:
  /// `tag` is what stands between the brackets. False when it is no tag.
  bool Apply(std::string_view tag) {
    if (tag == "b") return Open(_bold, std::optional(true));
    if (tag == "i") return Open(_italic, std::optional(true));
    if (tag.starts_with("color=")) return Open(_colors, ReadColor(GetValue(tag)));
    if (tag.starts_with("size=")) return Open(_sizes, ReadSize(GetValue(tag)));
    if (tag == "/b") return Close(_bold);
    if (tag == "/i") return Close(_italic);
    if (tag == "/color") return Close(_colors);
    if (tag == "/size") return Close(_sizes);
    return false;
  }

  // The innermost open tag of a kind wins, and closing it brings back the one around it. Without
  // one, colour and size stay unset, which leaves them to the label.
  CharacterStyle GetStyle() const {
    CharacterStyle style{.bold = !_bold.empty(), .italic = !_italic.empty()};
    if (!_colors.empty()) style.color = _colors.back();
    if (!_sizes.empty()) style.size = _sizes.back();
    return style;
  }

 private:
  static std::string_view GetValue(std::string_view tag) {
    return Unquote(tag.substr(tag.find('=') + 1));
  }

  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    // A value that could not be read opens nothing, and the answer makes the parser show the tag
    // as text.
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    // A closing tag with nothing to close is still a tag and disappears from the text.
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  std::vector<bool> _bold;
  std::vector<bool> _italic;
  std::vector<Color> _colors;
  std::vector<float> _sizes;
};

}  // namespace

StyledText ParseMarkup(std::string_view text) {
  StyledText characters;
  OpenTags tags;
  CharacterStyle style;
  for (size_t position = 0; position < text.size();) {
    const size_t offset = position;
    const char32_t code = NextCodePoint(text, position);
    // `position` is already past the bracket. In "<b>Hi" it is 1 and the length is 1, so the text
    // goes on at 3. The search covers 48 bytes, so a bracket closed later than that is text.
    const size_t length = code == U'<' ? text.substr(position, kLongestTag).find('>') : text.npos;
    if (length != text.npos && tags.Apply(text.substr(position, length))) {
      position += length + 1;
      style = tags.GetStyle();
    } else {
      // When a tag is refused only its "<" is added, and reading goes on right after it. In
      // "<x<b>" the first two characters are shown and the bold tag still applies.
      characters.push_back({code, offset, style});
    }
  }
  return characters;
}

StyledText ParsePlainText(std::string_view text) {
  StyledText characters;
  for (size_t position = 0; position < text.size();) {
    const size_t offset = position;
    characters.push_back({NextCodePoint(text, position), offset});
  }
  return characters;
}

}  // namespace meridian
