/*
 * Gives the parts of the read-complete screen a shared way to prepare themselves and to show a
 * spoken line. A view has one preparing routine at a time, and its readiness is simply whether
 * that routine has ended.
 */
#include "scenes/story/complete/context_view.h"

#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "ui/pictures.h"

namespace meridian::story::ticket_complete {
namespace {

// The parameters are taken by value so that the coroutine still owns them after its caller has
// returned.
Routine Show(Ref<Image> image, Task<Sprite> picture, bool atNativeSize) {
  SetPicture(image, co_await picture);
  // Without a sprite there is no native size to take.
  if (atNativeSize && image->GetSprite()) image->SetNativeSize();
}

}  // namespace

void ContextView::Describe(Schema<ContextView>& schema) {
  schema.Field("_sceneContext", &ContextView::_sceneContext);
}

Wait ContextView::UntilReady() const { return _preparing.operator co_await(); }

void ContextView::Prepare(Routine routine) {
  // A second call replaces the first, so an older picture that loads late can't overwrite the
  // newer one.
  _preparing.Stop();
  _preparing = meridian::StartRoutine(this, std::move(routine));
}

void ContextView::PreparePicture(Ref<Image> image, Task<Sprite> picture) {
  Prepare(Show(image, std::move(picture), false));
}

void ContextView::PrepareNativePicture(Ref<Image> image, Task<Sprite> picture) {
  Prepare(Show(image, std::move(picture), true));
}

void SpokenLine::SetLine(Option<Voice> voice) {
  _voice = std::move(voice);
  // Both references are optional in the schema, so a page may lack the text, the balloon or both.
  if (_serif) _serif->SetText(_voice ? _voice->MessageText : "");
  if (_voiceArea) _voiceArea->SetActive(_voice.NonEmpty());
}

void SpokenLine::PlayVoice() {
  if (_voice) _voice->Speak();
}

}  // namespace meridian::story::ticket_complete
