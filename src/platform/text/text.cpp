/*
 * Lays out a label's text in its box, adds its glyphs to a mesh and converts between byte offsets
 * and places on screen. The source is parsed into characters once, and `GetLayout` arranges them,
 * shrinking and then cutting the text where the label allows it. The parsed text, the layouts and
 * the cut are made on demand in const methods and kept until a change drops them. `GetLayout`
 * decides whether the text is cut, so it has to run before `GetShownCharacters` is read.
 */
#include "platform/text/text.h"

#include <fmt/format.h>

#include <cmath>

#include "foundation/text/unicode.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/glyph_atlas.h"

namespace meridian {
namespace {

constexpr float kItalicSlant = 0.2f;
/// Larger glyphs are stretched rather than rasterised.
constexpr float kLargestGlyphPixels = 400;
constexpr float kFitTolerance = 0.5f;

/// Whether a text has the form of a key, such as "TITLE_START".
bool LooksLikeKey(std::string_view text) {
  // An empty text fails the search for an underscore, so `front` is not reached for it.
  return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == text.npos &&
         text.find('_') != text.npos && text.front() >= 'A' && text.front() <= 'Z';
}

Vec2 SnapToPixels(Vec2 point, float pixelsPerUnit) {
  // At 2 pixels per unit, 3.3 becomes 6.6 pixels, is rounded to 7 and comes back as 3.5.
  return Vec2{std::round(point.x * pixelsPerUnit), std::round(point.y * pixelsPerUnit)} /
         pixelsPerUnit;
}

/// 0 for the first of an alignment's three values, 1 for the last.
float ToShare(auto alignment) { return static_cast<float>(alignment) / 2; }

}  // namespace

MERIDIAN_COMPONENT(Text);

EnumNames<TextAlign> NamesOf(TextAlign) {
  return {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}};
}

EnumNames<TextVAlign> NamesOf(TextVAlign) {
  using enum TextVAlign;
  return {{"Top", Top}, {"Middle", Middle}, {"Bottom", Bottom}};
}

EnumNames<FontFamily> NamesOf(FontFamily) {
  return {{"Sans", FontFamily::Sans}, {"Serif", FontFamily::Serif}};
}

void Text::Describe(Schema<Text>& schema) {
  schema.Inherit<Graphic>();
  schema.Element();
  schema.Property("text", &Text::GetText, &Text::SetText);
  schema.Property("key", &Text::GetKey, &Text::SetKey);
  schema.Property("richText", &Text::IsRichText, &Text::SetRichText);
  schema.Property("font", &Text::GetFont, &Text::SetFont);
  schema.Property("bold", &Text::IsBold, &Text::SetBold);
  schema.Property("fontSize", &Text::GetFontSize, &Text::SetFontSize);
  schema.Property("minFontSize", &Text::GetMinFontSize, &Text::SetMinFontSize);
  schema.Property("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing);
  schema.Property("letterSpacing", &Text::GetLetterSpacing, &Text::SetLetterSpacing);
  schema.Property("wrap", &Text::IsWrapping, &Text::SetWrapping);
  schema.Property("ellipsis", &Text::IsEllipsized, &Text::SetEllipsized);
  schema.Property("overflow", &Text::MayOverflow, &Text::SetMayOverflow);
  schema.Property("align", &Text::GetAlign, &Text::SetAlign);
  schema.Property("valign", &Text::GetVAlign, &Text::SetVAlign);
  schema.Property("shadowColor", &Text::GetShadowColor, &Text::SetShadowColor);
  schema.Property("shadowOffset", &Text::GetShadowOffset, &Text::SetShadowOffset);
  schema.Property("outlineColor", &Text::GetOutlineColor, &Text::SetOutlineColor);
  schema.Property("outlineWidth", &Text::GetOutlineWidth, &Text::SetOutlineWidth);
}

void Text::SetText(std::string text) {
  if (!ChangeMesh(_text, text)) return;
  _key.clear();
  _isKeyUnknown = false;
  _characters.reset();
  ForgetLayout();
}

// An empty key leaves the text as it is. Without a localizer, or when it does not know the key,
// the key itself is shown and marked as unknown for `FindFault`.
void Text::SetKey(std::string key) {
  if (key.empty()) return;
  const auto& find = Service<TextLocalizer>().find;
  const std::optional<std::string> text = find ? find(key) : std::nullopt;
  SetText(text.value_or(key));
  // Set after `SetText`, which clears both fields when the text changes.
  _key = std::move(key);
  _isKeyUnknown = !text;
}

void Text::SetRichText(bool rich) {
  if (rich != _richText) _characters.reset();
  ChangeLayout(_richText, rich);
}

float Text::GetPreferredWidth() const {
  if (!_unwrappedSize) _unwrappedSize = CreateLayout(GetCharacters(), 0, 1).size;
  return _unwrappedSize->x;
}

float Text::GetPreferredHeight(float width) const {
  // `GetPreferredWidth` must come first in this condition, because it fills `_unwrappedSize`,
  // which is read on this line even when the label does not wrap.
  if (GetPreferredWidth() <= width || !_wraps) return _unwrappedSize->y;
  if (!_wrappedSize || _wrappedSize->x != width) {
    // Stores the width that was asked for, not the one the text took up, so that the next call can
    // tell whether the height still applies.
    _wrappedSize = Vec2{width, CreateLayout(GetCharacters(), width, 1).size.y};
  }
  return _wrappedSize->y;
}

Rect Text::GetCaretRect(size_t offset) const {
  // The layout first: making it may cut the text anew, or show it whole again.
  const TextLayout& layout = GetLayout();
  const StyledText& text = GetShownCharacters();
  // Offsets rise along the text, so an offset inside a tag or a multi-byte character leads to the
  // next shown character. A line's `end` is one past its last index: with lines ending at 5 and 9,
  // index 5 belongs to the second, and index 9 falls back to the last.
  const size_t index =
      std::ranges::lower_bound(text, offset, {}, &StyledCharacter::offset) - text.begin();
  const auto found = std::ranges::upper_bound(layout.lines, index, {}, &TextLayout::Line::end);
  const TextLayout::Line& line = found == layout.lines.end() ? layout.lines.back() : *found;

  Vec2 top = GetLineCorner(line);
  if (index > line.begin) {
    top.x += layout.characters[index - 1].x + layout.characters[index - 1].advance;
  }
  return {top.x, top.y - line.height, 0, line.height};
}

size_t Text::GetOffsetAt(Vec2 point) const {
  const TextLayout& layout = GetLayout();
  const auto last = layout.lines.end() - 1;
  // Y points up, so the first line whose lower edge is not above the point is taken. A point above
  // the text gets the first line; the last is left out of the search and answers for everything
  // below.
  const auto line = std::find_if(layout.lines.begin(), last, [&](const TextLayout::Line& each) {
    return point.y >= GetLineCorner(each).y - each.height;
  });
  const float x = point.x - GetLineCorner(*line).x;
  // The position after a line's last character is the start of the next line.
  const size_t end = line == last ? line->end : line->end - 1;
  size_t index = line->begin;
  // Passes each character whose middle lies left of the point, so the nearer side of a character
  // decides.
  while (index < end && layout.characters[index].x + layout.characters[index].advance / 2 < x) {
    ++index;
  }
  const StyledText& text = GetShownCharacters();
  return index < text.size() ? text[index].offset : _text.size();
}

std::string Text::GetShownText() const {
  GetLayout();
  std::string shown;
  for (const StyledCharacter& character : GetShownCharacters()) AppendUtf8(shown, character.code);
  return shown;
}

bool Text::IsOverflowing() const { return !_text.empty() && !Fits(GetLayout()); }

std::string Text::FindFault() const {
  // Only rich text is checked for the look of a key, since plain text holds what players type.
  if (_isKeyUnknown || (_richText && LooksLikeKey(_text))) {
    return fmt::format("shows the key {} in place of its text", _text);
  }
  const TextLayout& layout = GetLayout();
  for (size_t i = 0; i < layout.characters.size(); ++i) {
    const Font::Glyph& glyph = layout.characters[i].glyph;
    if (glyph.font && glyph.index == 0) {
      return fmt::format("has no glyph for U+{:04X}", uint32_t{GetShownCharacters()[i].code});
    }
  }
  if (_mayOverflow || !IsOverflowing()) return {};
  return fmt::format("overflows its box: \"{}\" needs {:.0f} x {:.0f} and has {:.0f} x {:.0f}",
                     _text, layout.size.x, layout.size.y, _layoutBox.x, _layoutBox.y);
}

void Text::BuildMesh(Mesh& mesh, float pixelsPerUnit) const {
  const float outline = _outlineColor.a > 0 ? _outlineWidth : 0;
  // The coats are added from back to front: shadow, outline, fill. The shadow takes the outline's
  // width too, so that it matches the outlined shape.
  if (_shadowColor.a > 0) AddCoat(mesh, {_shadowColor, _shadowOffset, outline}, pixelsPerUnit);
  if (outline > 0) AddCoat(mesh, {.color = _outlineColor, .outline = outline}, pixelsPerUnit);
  AddCoat(mesh, {}, pixelsPerUnit);
}

void Text::AddCoat(Mesh& mesh, const Coat& coat, float pixelsPerUnit) const {
  auto& atlas = Service<GlyphAtlas>();
  const TextLayout& layout = GetLayout();
  const size_t visible = _visibleCharacters < 0 ? SIZE_MAX : _visibleCharacters;
  for (const TextLayout::Line& line : layout.lines) {
    const Vec2 start = GetLineCorner(line) - Vec2{0, line.baseline - line.top};
    for (size_t i = line.begin; i < line.end; ++i) {
      const TextLayout::Character& character = layout.characters[i];
      if (!character.glyph.font) continue;
      // A character of size 100 at 6 pixels per unit would need 600 pixels. The scale stops at 4,
      // the glyph is rasterised at 400, and dividing its corners by 4 below stretches it to its
      // full size.
      const float scale = std::min(pixelsPerUnit, kLargestGlyphPixels / character.size);
      if (i >= visible) {
        // Hidden characters are ordered ahead, so that a text revealed bit by bit finds its glyphs
        // ready.
        atlas.Prefetch(character.glyph, character.size * scale, coat.outline * scale);
        continue;
      }
      const auto& entry = atlas.Find(character.glyph, character.size * scale, coat.outline * scale);
      if (!entry.texture) continue;

      const CharacterStyle& style = GetShownCharacters()[i].style;
      // The coat's colour comes before the tag's, and the tag's before the label's. The label's
      // own alpha is set to 1 here, and `GetAlpha` is applied to every coat alike.
      Color color = coat.color.value_or(style.color.value_or(GetColor().WithAlpha(1)));
      color.a *= GetAlpha();
      const Vec2 pen = SnapToPixels(start + Vec2{character.x, 0}, pixelsPerUnit) + coat.offset;
      Quad quad = Mesh::MakeQuad(entry.bounds, entry.uv, color);
      for (Vertex& corner : quad) {
        // Corners are still measured from the pen on the baseline, so a point 10 pixels above it
        // moves 2 to the right and one below it moves left. Once the pen is added this would shift
        // whole glyphs.
        if (style.italic) corner.position.x += corner.position.y * kItalicSlant;
        corner.position = pen + corner.position / scale;
      }
      mesh.AddQuad(entry.texture, quad);
    }
  }
}

void Text::ForgetLayout() {
  _layout.reset();
  _cut.reset();
  _unwrappedSize.reset();
  _wrappedSize.reset();
  // Raised after everything is dropped, so that a listener asking for the preferred size gets a
  // new one.
  OnPreferredSizeChanged.Invoke();
}

const StyledText& Text::GetCharacters() const {
  if (!_characters) _characters = _richText ? ParseMarkup(_text) : ParsePlainText(_text);
  return *_characters;
}

const StyledText& Text::GetShownCharacters() const { return _cut ? *_cut : GetCharacters(); }

TextLayout Text::CreateLayout(const StyledText& characters, float width, float scale) const {
  TextFormat format = _format;
  format.scale = scale;
  if (_wraps && width > 0) format.wrapWidth = width;
  return TextLayout::Create(characters, format);
}

const TextLayout& Text::GetLayout() const {
  const Vec2 box = Object().GetSize();
  if (_layout && _layoutBox == box) return *_layout;
  // `Fits` measures against this field, so it has to be set before the first attempt.
  _layoutBox = box;
  _cut.reset();
  float scale = 1;
  _layout = CreateLayout(GetCharacters(), box.x, scale);
  if (_minFontSize > 0) {
    // Goes down one unit at a time: from 30 with a minimum of 20 it tries 29, 28 and so on to 20.
    // If none fits, the last attempt stays, and its scale is used for the ellipsis.
    for (float size = _format.size - 1; size >= _minFontSize && !Fits(*_layout); --size) {
      scale = size / _format.size;
      _layout = CreateLayout(GetCharacters(), box.x, scale);
    }
  }
  if (_ellipsis && !_text.empty() && !Fits(*_layout)) Ellipsize(scale);
  return *_layout;
}

void Text::Ellipsize(float scale) const {
  const StyledText& whole = GetCharacters();
  const auto cut = [&](size_t kept) {
    // Blanks and line breaks before the ellipsis would only push it away.
    while (kept > 0 && IsWhiteSpace(whole[kept - 1].code)) --kept;
    StyledText shown(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(kept));
    // The ellipsis takes the offset of the first character left out, so carets and clicks still
    // lead to a place in the source.
    const size_t offset = kept < whole.size() ? whole[kept].offset : _text.size();
    shown.push_back({U'…', offset, kept > 0 ? whole[kept - 1].style : CharacterStyle{}});
    return shown;
  };
  // A longer start never fits where a shorter one does not, so the longest is found by halves.
  size_t fits = 0;
  // The whole text is known not to fit, and an empty start is accepted untested, so in a tiny box
  // the ellipsis may stand alone. With 10 characters of which 6 fit, the halves try 5, 7 and 6.
  size_t fails = whole.size();
  while (fails - fits > 1) {
    const size_t middle = (fits + fails) / 2;
    if (Fits(CreateLayout(cut(middle), _layoutBox.x, scale))) {
      fits = middle;
    } else {
      fails = middle;
    }
  }
  _cut = cut(fits);
  _layout = CreateLayout(*_cut, _layoutBox.x, scale);
}

bool Text::Fits(const TextLayout& layout) const {
  // The blank above the first line and below the last may lie outside the box.
  const float blank = layout.lines.front().height * (1 - 1 / TextLayout::kLineHeight);
  return layout.size.x <= _layoutBox.x + kFitTolerance &&
         layout.size.y - blank <= _layoutBox.y + kFitTolerance;
}

Vec2 Text::GetLineCorner(const TextLayout::Line& line) const {
  const Rect& box = Object().GetRect();
  // A line of 40 in a box of 100 starts at 0, 30 or 60 by its alignment. A centred line of 140
  // starts at -20 and sticks out equally on both sides.
  return {box.x + (box.width - line.width) * ToShare(_align),
          box.Max().y - (box.height - GetLayout().size.y) * ToShare(_valign) - line.top};
}

}  // namespace meridian
