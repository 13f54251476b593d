#include "story/driver/text/novel_window.h"

#include "platform/scene/templates/schema.h"
#include "story/driver/text/novel_text_area.h"

namespace meridian::story {

MERIDIAN_COMPONENT(NovelWindow);

void NovelWindow::Describe(Schema<NovelWindow>& schema) {
  schema.Field("Text", &NovelWindow::_text);
}

// It starts active, so that it learns its origin before any effect can move it.
void NovelWindow::Awake() {
  _origin = GetPosition();
  Hide();
}

void NovelWindow::SetText(const std::string& message) { _text->SetText(message); }

}  // namespace meridian::story
