/*
 * Fills the title picture and the line of text from the scene context. `Setup` writes the line
 * that the context's flags choose, and `SetLine` can put another in its place afterwards. The text
 * is optional in the template, so both check for it first.
 */
#include "scenes/story/complete/header.h"

#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian::story::ticket_complete {

static const ComponentRegistration<Header> kRegistered("TicketCompleteHeader");

void Header::Describe(Schema<Header>& schema) {
  schema.Inherit<ContextView>();
  schema.Field("_image", &Header::_image);
  schema.Optional("_chapterNo", &Header::_chapterNo);
}

void Header::Setup() {
  if (_chapterNo) _chapterNo->SetText(GetLine());
  PrepareNativePicture(_image, _sceneContext->LoadCharaPicture("complete_ticket/title.png"));
}

void Header::SetLine(const std::string& line) {
  if (!_chapterNo) return;
  _chapterNo->SetText(line);
  // The ribbon that holds the line goes with it.
  if (const Ref<GameObject> ribbon = _chapterNo->Object().GetParent()) {
    ribbon->SetActive(!line.empty());
  }
}

// The first flag that is set wins: a ticket marked both premium and prologue gets the premium
// title.
std::string Header::GetLine() const {
  if (_sceneContext->IsPremium) return Localize("PREMIUM_END_TITLE");
  if (_sceneContext->IsPrologue) return Localize("PROLOGUE_END_TITLE");
  if (_sceneContext->IsPov) return Localize("POV_END_TITLE");
  return Localize("CHAPTER_NO", _sceneContext->ChapterNo);
}

}  // namespace meridian::story::ticket_complete
