/*
 * Lets a template set the letters that may not begin a line.
 */
#include "story/driver/text/novel_text_area.h"

#include "platform/scene/templates/schema.h"

namespace meridian::story {

MERIDIAN_COMPONENT(NovelTextArea);

void NovelTextArea::Describe(Schema<NovelTextArea>& schema) {
  schema.Property("_hyphenationLetters", &NovelTextArea::GetHyphenationLetters,
                  &NovelTextArea::SetHyphenationLetters);
}

void NovelTextArea::SetHyphenationLetters(std::string letters) {
  // The string is kept for the getter, while the hyphenator holds its own decoded form; both must
  // change together. Text already on the label keeps its breaks until the next SetText.
  _hyphenationLetters = std::move(letters);
  _hyphenator.SetHyphenationLetters(_hyphenationLetters);
}

}  // namespace meridian::story
