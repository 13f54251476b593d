/*
 * Keeps the speaker's name and writes it on the label.
 */
#include "story/driver/ui/novel_name_window.h"

#include "platform/scene/templates/schema.h"

namespace meridian::story {

MERIDIAN_COMPONENT(NovelNameWindow);

void NovelNameWindow::Describe(Schema<NovelNameWindow>& schema) {
  schema.Field("Text", &NovelNameWindow::_text);
}

void NovelNameWindow::SetSpeakerName(Option<std::string> name) {
  _speakerName = std::move(name);
  // No speaker empties the label, while GetSpeakerName can still tell that from an empty name.
  _text->SetText(_speakerName.GetOrElse(""));
}

}  // namespace meridian::story
