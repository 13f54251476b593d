/*
 * Shows the face picture that the scene context loads for its character, and adds a button that
 * speaks that character's outline line.
 */
#include "scenes/story/complete/faces.h"

#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "scenes/story/voices.h"

namespace meridian::story::ticket_complete {

MERIDIAN_COMPONENT(FaceThumbnailView);
MERIDIAN_COMPONENT(FaceButton);

void FaceThumbnailView::Describe(Schema<FaceThumbnailView>& schema) {
  schema.Inherit<ContextView>();
  schema.Field("_image", &FaceThumbnailView::_image);
}

void FaceThumbnailView::Setup() { PreparePicture(_image, _sceneContext->LoadFace()); }

void FaceButton::Describe(Schema<FaceButton>& schema) {
  schema.Inherit<FaceThumbnailView>();
  schema.Field("_button", &FaceButton::_button);
}

void FaceButton::Awake() { _button->OnClick.AddListener(this, &FaceButton::PlayVoice); }

// Looks the line up afresh at each call, so the context's voices must be loaded by then.
// `OutlineView::Show` calls it too, besides the button.
void FaceButton::PlayVoice() {
  SpokenLine line;
  line.SetLine(_sceneContext->FindVoice(Voices::Outline, _sceneContext->CharaCode));
  line.PlayVoice();
}

}  // namespace meridian::story::ticket_complete
