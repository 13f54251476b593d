/*
 * Shows a main title and a subtitle, each laid out by its own length. A short text stays on one
 * line with one alignment; a longer one wraps and takes the other.
 */
#include "story/driver/ui/title_view.h"

#include "foundation/text/unicode.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {

MERIDIAN_COMPONENT(TitleText);
MERIDIAN_COMPONENT(TitleView);

void TitleText::Describe(Schema<TitleText>& schema) {
  schema.Field("MaxLettersInLine", &TitleText::MaxLettersInLine);
  schema.Field("_singleLineAnchor", &TitleText::_singleLineAnchor);
  schema.Field("_multiLineAnchor", &TitleText::_multiLineAnchor);
}

void TitleText::SetText(const std::string& value) {
  const Ref<Text> text = GetComponent<Text>();
  // Counts UTF-16 units, so a character outside the basic plane, such as most emoji, counts as
  // two. With a limit of 10, ten letters stay on one line and eleven wrap.
  const bool isMultiLine = Utf16Length(value) > MaxLettersInLine;
  text->SetText(value);
  text->SetAlign(isMultiLine ? _multiLineAnchor : _singleLineAnchor);
  text->SetWrapping(isMultiLine);
}

void TitleView::Describe(Schema<TitleView>& schema) {
  schema.Field("_mainTitle", &TitleView::_mainTitle);
  schema.Field("_subTitle", &TitleView::_subTitle);
}

// Sets the words only; showing the view is left to the caller.
void TitleView::SetTitleText(const std::string& main, const std::string& sub) {
  _mainTitle->SetText(main);
  _subTitle->SetText(sub);
}

}  // namespace meridian::story
