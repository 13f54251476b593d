/*
 * Connects the sliders of the story menu to the sound volumes and the text speed. StartInner
 * copies the current values into the sliders; after that each slider's handler writes its change
 * straight through, so there is no confirm step. The text speed also goes to the user
 * configuration. Leaving the story or opening the backlog ends this dialog through its base class.
 */
#include "story/driver/dialogs/story_setting_dialog_controller.h"

#include "core/user/user_config.h"
#include "platform/scene/templates/schema.h"
#include "sound/sound_volume.h"
#include "story/driver/novel_context.h"

namespace meridian::story {

MERIDIAN_COMPONENT(StorySettingDialogController);

void StorySettingDialogController::Describe(Schema<StorySettingDialogController>& schema) {
  using Self = StorySettingDialogController;
  schema.Inherit<SystemDialogBase>();
  schema.Field("_textLogDialogPrefab", &Self::_textLogDialogPrefab);
  schema.Field("_bgmVolume", &Self::_bgmVolume);
  schema.Field("_seVolume", &Self::_seVolume);
  schema.Field("_voiceVolume", &Self::_voiceVolume);
  schema.Field("_textSpeed", &Self::_textSpeed);
  schema.Handler("Exit", &Self::Exit);
  schema.Handler("OpenTextLogDialog", &Self::OpenTextLogDialog);
  schema.Handler("OnBgmVolumeChange", &Self::OnBgmVolumeChange);
  schema.Handler("OnSeVolumeChange", &Self::OnSeVolumeChange);
  schema.Handler("OnVoiceVolumeChange", &Self::OnVoiceVolumeChange);
  schema.Handler("ChangeTextSpeed", &Self::ChangeTextSpeed);
}

void StorySettingDialogController::StartInner() {
  const SoundVolumeBase& volume = Context->SoundSystem->GetVolume();
  // Setting without notification keeps the change handlers from running while the sliders are
  // being filled.
  _bgmVolume->SetValueWithoutNotify(volume.GetBgm());
  _seVolume->SetValueWithoutNotify(volume.GetSe());
  _voiceVolume->SetValueWithoutNotify(volume.GetVoice());
  _textSpeed->SetValueWithoutNotify(static_cast<float>(Context->Speed));
}

void StorySettingDialogController::Exit() {
  if (!AbortEventHandler) return;
  // The handler runs first, while the dialog is still open; Close then destroys the object.
  AbortEventHandler();
  Close();
}

void StorySettingDialogController::OnBgmVolumeChange() {
  Context->SoundSystem->GetVolume().SetBgm(_bgmVolume->GetNormalizedValue());
}

void StorySettingDialogController::OnSeVolumeChange() {
  Context->SoundSystem->GetVolume().SetSe(_seVolume->GetNormalizedValue());
}

void StorySettingDialogController::OnVoiceVolumeChange() {
  Context->SoundSystem->GetVolume().SetVoice(_voiceVolume->GetNormalizedValue());
}

void StorySettingDialogController::ChangeTextSpeed() {
  Context->SetTextSpeed(static_cast<int>(_textSpeed->GetValue()));
  // The context clamps the value, so the speed is read back from it and not from the slider. The
  // cast above drops fractions: 2.7 asks for 2.
  UserConfig::SetStoryTextSpeed(static_cast<int>(Context->Speed));
}

}  // namespace meridian::story
