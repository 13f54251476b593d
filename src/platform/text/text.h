#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/graphic.h"
#include "platform/text/text_layout.h"

namespace meridian {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

EnumNames<TextAlign> NamesOf(TextAlign);
EnumNames<TextVAlign> NamesOf(TextVAlign);
EnumNames<FontFamily> NamesOf(FontFamily);

/// A service through which the game gives labels the text of a key; nothing for an unknown key.
struct TextLocalizer {
  std::function<std::optional<std::string>(const std::string& key)> find;
};

/// A label. Lengths are canvas units in the object's own space.
class Text : public Graphic {
 public:
  static constexpr int kAllCharacters = -1;

  static void Describe(Schema<Text>& schema);

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  /// The key that the text came from; empty once another text is set.
  const std::string& GetKey() const { return _key; }
  /// Shows the localised text, or the key itself when it is unknown. An empty key changes nothing.
  void SetKey(std::string key);
  /// Whether tags are applied. Turn it off for what players type.
  bool IsRichText() const { return _richText; }
  void SetRichText(bool rich);

  FontFamily GetFont() const { return _format.family; }
  void SetFont(FontFamily family) { ChangeLayout(_format.family, family); }
  bool IsBold() const { return _format.bold; }
  void SetBold(bool bold) { ChangeLayout(_format.bold, bold); }
  float GetFontSize() const { return _format.size; }
  void SetFontSize(float size) { ChangeLayout(_format.size, std::max(size, 1.0f)); }
  /// A text that does not fit shrinks as far as this; 0 never shrinks.
  float GetMinFontSize() const { return _minFontSize; }
  void SetMinFontSize(float size) { ChangeLayout(_minFontSize, size); }
  /// Multiplies the distance between lines.
  float GetLineSpacing() const { return _format.lineSpacing; }
  void SetLineSpacing(float spacing) { ChangeLayout(_format.lineSpacing, spacing); }
  float GetLetterSpacing() const { return _format.letterSpacing; }
  void SetLetterSpacing(float spacing) { ChangeLayout(_format.letterSpacing, spacing); }
  bool IsWrapping() const { return _wraps; }
  void SetWrapping(bool wraps) { ChangeLayout(_wraps, wraps); }
  /// A text that does not fit even at its smallest size keeps what fits and ends in an ellipsis.
  bool IsEllipsized() const { return _ellipsis; }
  void SetEllipsized(bool ellipsis) { ChangeLayout(_ellipsis, ellipsis); }
  /// Says that reaching beyond the box is meant, and no fault.
  bool MayOverflow() const { return _mayOverflow; }
  void SetMayOverflow(bool may) { _mayOverflow = may; }

  TextAlign GetAlign() const { return _align; }
  void SetAlign(TextAlign align) { ChangeMesh(_align, align); }
  TextVAlign GetVAlign() const { return _valign; }
  void SetVAlign(TextVAlign align) { ChangeMesh(_valign, align); }

  /// A clear colour turns the shadow or the outline off. Both follow the text's alpha.
  Color GetShadowColor() const { return _shadowColor; }
  void SetShadowColor(Color color) { ChangeMesh(_shadowColor, color); }
  Vec2 GetShadowOffset() const { return _shadowOffset; }
  void SetShadowOffset(Vec2 offset) { ChangeMesh(_shadowOffset, offset); }
  Color GetOutlineColor() const { return _outlineColor; }
  void SetOutlineColor(Color color) { ChangeMesh(_outlineColor, color); }
  float GetOutlineWidth() const { return _outlineWidth; }
  void SetOutlineWidth(float width) { ChangeMesh(_outlineWidth, width); }

  /// Code points, without the tags.
  int GetCharacterCount() const { return static_cast<int>(GetCharacters().size()); }
  /// Shows only the first characters, each where it stands in the whole text.
  int GetVisibleCharacters() const { return _visibleCharacters; }
  void SetVisibleCharacters(int count) { ChangeMesh(_visibleCharacters, count); }
  int GetLineCount() const { return static_cast<int>(GetLayout().lines.size()); }
  /// The characters shown, without the tags: all of them, or the start kept before an ellipsis.
  std::string GetShownText() const;

  /// Without wrapping or shrinking.
  float GetPreferredWidth() const override;
  float GetPreferredHeight(float width) const override;
  float GetPreferredHeight() const { return GetPreferredHeight(Object().GetRect().width); }

  /// Where a caret stands before the byte at `offset`: as high as its line, with no width.
  Rect GetCaretRect(size_t offset) const;
  /// The byte offset of the caret position nearest to a point.
  size_t GetOffsetAt(Vec2 point) const;

  bool IsOverflowing() const;
  std::string FindFault() const override;
  bool IsPixelAligned() const override { return true; }

 protected:
  void BuildMesh(Mesh& mesh, float pixelsPerUnit) const override;
  /// A hidden label holds no glyphs, so that a full page of them can go while it is hidden; it
  /// finds them again, on the page that is current then, when it is next shown.
  void OnDisable() override { ReleaseMesh(); }

 private:
  /// One pass over the glyphs: the shadow, the outline or the letters themselves.
  struct Coat {
    std::optional<Color> color;
    Vec2 offset{0, 0};
    float outline = 0;
  };

  template <class T>
  void ChangeLayout(T& field, const T& value) {
    if (ChangeMesh(field, value)) ForgetLayout();
  }

  void ForgetLayout();
  const StyledText& GetCharacters() const;
  /// The characters that the layout places: all of them, or those kept before an ellipsis.
  const StyledText& GetShownCharacters() const;
  TextLayout CreateLayout(const StyledText& characters, float width, float scale) const;
  /// The longest start of the text that fits with an ellipsis after it, at the given scale.
  void Ellipsize(float scale) const;
  const TextLayout& GetLayout() const;
  bool Fits(const TextLayout& layout) const;
  /// The left end of the line's top edge.
  Vec2 GetLineCorner(const TextLayout::Line& line) const;
  void AddCoat(Mesh& mesh, const Coat& coat, float pixelsPerUnit) const;

  std::string _text;
  std::string _key;
  TextFormat _format;
  float _minFontSize = 0;
  bool _richText = true;
  bool _wraps = true;
  bool _mayOverflow = false;
  bool _ellipsis = false;
  bool _isKeyUnknown = false;
  TextAlign _align = TextAlign::Center;
  TextVAlign _valign = TextVAlign::Middle;
  Color _shadowColor = Color::Clear();
  Vec2 _shadowOffset{0, -2};
  Color _outlineColor = Color::Clear();
  float _outlineWidth = 2;
  int _visibleCharacters = kAllCharacters;

  mutable std::optional<StyledText> _characters;
  mutable std::optional<TextLayout> _layout;
  /// Set while the layout shows a cut text.
  mutable std::optional<StyledText> _cut;
  mutable Vec2 _layoutBox{0, 0};
  mutable std::optional<Vec2> _unwrappedSize;
  /// The last width that was asked about, and its height.
  mutable std::optional<Vec2> _wrappedSize;
};

}  // namespace meridian
