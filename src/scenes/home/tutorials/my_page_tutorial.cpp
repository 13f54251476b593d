/*
 * Greets the player with a popup whose face speaks, and moves a pointer up and down. The popup
 * loads its packages, sets the face, plays the line, and on closing fades out, silences the voice
 * and tells its listeners before it is destroyed. The face uses its completion subscription as the
 * sign that its line is still playing.
 */
#include "scenes/home/tutorials/my_page_tutorial.h"

#include "core/ui_manager/ui_manager.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/fades.h"
#include "ui/pictures.h"

namespace meridian::tutorial {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

MERIDIAN_COMPONENT(MyPageTutorialFaceImage);
MERIDIAN_COMPONENT(MyPageTutorialPopup);
MERIDIAN_COMPONENT(MyPageTutorialStoryButtonPrompt);

void MyPageTutorialFaceImage::Describe(Schema<MyPageTutorialFaceImage>& schema) {
  schema.Field("_image", &MyPageTutorialFaceImage::_image);
  schema.Field("_soundName", &MyPageTutorialFaceImage::_soundName);
  schema.Handler("PlayVoice", &MyPageTutorialFaceImage::PlayVoice);
}

void MyPageTutorialFaceImage::SetFaceSprite(const Sprite& sprite) { SetPicture(_image, sprite); }

void MyPageTutorialFaceImage::PlayVoice() {
  if (_completion.IsActive()) return;
  GetSound().Stop(SoundChannelKind::Voice);
  _completion =
      GetSound().CompletionDelegate.AddListener(this, &MyPageTutorialFaceImage::CompletVoice);
  GetSound().Play(SoundChannelKind::Voice, _soundName);
}

void MyPageTutorialFaceImage::CompletVoice(const std::string& cueName) {
  // Other cues end on the same delegate, so the name is compared without its folder: "A/B" waits
  // for "B". A name with no slash is compared whole, because npos + 1 wraps to 0.
  if (cueName == _soundName.substr(_soundName.rfind('/') + 1)) _completion.Dispose();
}

void MyPageTutorialFaceImage::Dismiss() {
  if (!GetSound().CompletionDelegate.HasListeners()) return;
  _completion.Dispose();
  GetSound().Stop(SoundChannelKind::Voice);
}

void MyPageTutorialPopup::Describe(Schema<MyPageTutorialPopup>& schema) {
  schema.Field("_charaCode", &MyPageTutorialPopup::_charaCode);
  schema.Field("_face", &MyPageTutorialPopup::_face);
  schema.Field("_canvasGroup", &MyPageTutorialPopup::_canvasGroup);
  schema.Handler("ClosePopup", &MyPageTutorialPopup::ClosePopup);
}

Routine MyPageTutorialPopup::Start() {
  if (!co_await LoadPackage({_voices, _faces})) co_return;
  const Sprite face = co_await _faces.LoadSprite(GetFacePath(_charaCode));
  _face->SetFaceSprite(face);
  _voices.AddCueSheet();
  _face->PlayVoice();
}

void MyPageTutorialPopup::ClosePopup() {
  // Paired with the InputOK in FadeOut, so an early exit added there must still reach that call.
  UIManager::Instance().InputNG();
  StartRoutine(FadeOut());
}

Routine MyPageTutorialPopup::FadeOut() {
  co_await FadeAlpha(_canvasGroup, 1, 0, kFadeSeconds);
  _face->Dismiss();
  OnDismiss.Invoke();
  UIManager::Instance().InputOK();
  // Comes last, so that the listeners run while the popup still exists.
  Object().Destroy();
}

void MyPageTutorialStoryButtonPrompt::Describe(Schema<MyPageTutorialStoryButtonPrompt>& schema) {
  schema.Field("_height", &MyPageTutorialStoryButtonPrompt::_height);
  schema.Field("_rotatePerSeconds", &MyPageTutorialStoryButtonPrompt::_rotatePerSeconds);
}

Routine MyPageTutorialStoryButtonPrompt::Start() {
  _origin = Object().GetAnchoredPosition();
  // Turns cycles per second into seconds per cycle: a rate of 2 gives 0.5 seconds.
  _duration = DurationFunction(1 / _rotatePerSeconds);
  co_return;
}

void MyPageTutorialStoryButtonPrompt::Update() {
  // The offset is added to the stored origin, not to the current position, so no error builds up
  // over the frames.
  Object().SetAnchoredPosition(_origin + Vec2(0, _height * Easing::Cyclic().Map(_duration.Value)));
  _duration.Update(Time::Delta());
  if (_duration.IsFinished()) _duration.Reset();
}

}  // namespace meridian::tutorial
