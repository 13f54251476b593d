/*
 * Ties three sliders to the sound volumes and three pairs of toggle buttons to flags in
 * UserConfig. Start passes each control its present value, and the two Bind methods show that
 * value and then add the listeners. From then on a change goes straight to the sound system or to
 * UserConfig, with no confirming step.
 */
#include "scenes/notices/config/setting_dialog_controller.h"

#include "core/user/user_config.h"
#include "platform/controls/slider.h"
#include "platform/controls/toggle_button.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian {

MERIDIAN_COMPONENT(SettingDialogController);

void SettingDialogController::Describe(Schema<SettingDialogController>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_bgmSlider", &SettingDialogController::_bgmSlider);
  schema.Field("_seSlider", &SettingDialogController::_seSlider);
  schema.Field("_voiceSlider", &SettingDialogController::_voiceSlider);
  schema.Field("_togglePushOn", &SettingDialogController::_togglePushOn);
  schema.Field("_togglePushOff", &SettingDialogController::_togglePushOff);
  schema.Field("_toggleEffectOn", &SettingDialogController::_toggleEffectOn);
  schema.Field("_toggleEffectOff", &SettingDialogController::_toggleEffectOff);
  schema.Field("_toggleMessageOn", &SettingDialogController::_toggleMessageOn);
  schema.Field("_toggleMessageOff", &SettingDialogController::_toggleMessageOff);
}

Routine SettingDialogController::Start() {
  const SoundVolumeBase& volume = GetSound().GetVolume();
  BindVolume(_bgmSlider, volume.GetBgm(), &SoundVolumeBase::SetBgm);
  BindVolume(_seSlider, volume.GetSe(), &SoundVolumeBase::SetSe);
  BindVolume(_voiceSlider, volume.GetVoice(), &SoundVolumeBase::SetVoice);
  BindSwitch(_togglePushOn, _togglePushOff, UserConfig::GetStaminaPushNotificationFlg(),
             UserConfig::SetStaminaPushNotificationFlg);
  BindSwitch(_toggleEffectOn, _toggleEffectOff, UserConfig::GetMinigameEffectFlg(),
             UserConfig::SetMinigameEffectFlg);
  BindSwitch(_toggleMessageOn, _toggleMessageOff, UserConfig::GetFixedPhraseMessageDispFlg(),
             UserConfig::SetFixedPhraseMessageDispFlg);
  // This override replaces the base's Start, so it has to call it; the controls are bound by then.
  co_await Modal::Start();
}

void SettingDialogController::BindVolume(Ref<Slider> slider, float level,
                                         void (SoundVolumeBase::*setLevel)(float)) {
  // Set before the listener is added, so showing the present level does not write it back.
  slider->SetNormalizedValue(level);
  // The event's own value is ignored, because the setters take the normalized level, which is read
  // from the slider.
  slider->OnValueChanged.AddListener(this, [slider, setLevel](float) {
    SoundVolumeBase& volume = GetSound().GetVolume();
    (volume.*setLevel)(slider->GetNormalizedValue());
    volume.ApplyChanges();
  });
}

void SettingDialogController::BindSwitch(Ref<ToggleButton> on, Ref<ToggleButton> off, bool isOn,
                                         void (*store)(bool)) {
  // Captures by value, since the listeners run after this function's parameters are gone. The
  // button that is on cannot be tapped, so a tap can only switch to the other one and never leaves
  // both off.
  const auto set = [=](bool state) {
    store(state);
    // Without notifying, or each button's listener would call `set` again through the other.
    on->SetOnWithoutNotify(state);
    off->SetOnWithoutNotify(!state);
    on->SetInteractable(!state);
    off->SetInteractable(state);
  };
  set(isOn);
  on->OnValueChanged.AddListener(this, set);
  // The off button reports its own state, so its being on means false for the flag.
  off->OnValueChanged.AddListener(this, [set](bool isOff) { set(!isOff); });
}

}  // namespace meridian
