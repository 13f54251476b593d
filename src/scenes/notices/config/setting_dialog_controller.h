/*
 * Declares the settings dialog, in which each control is bound by one of two helpers that differ
 * only in the value they handle, a level or a flag.
 */
#pragma once

#include "ui/modal.h"

namespace meridian {

class Slider;
class SoundVolumeBase;
class ToggleButton;

/// Three volumes and three switches. Each change is stored at once.
class SettingDialogController : public Modal {
 public:
  static void Describe(Schema<SettingDialogController>& schema);

 private:
  Routine Start() override;
  void BindVolume(Ref<Slider> slider, float level, void (SoundVolumeBase::*setLevel)(float));
  // `on` and `off` are two buttons for one flag; `store` is a plain function pointer, so it
  // carries no state.
  void BindSwitch(Ref<ToggleButton> on, Ref<ToggleButton> off, bool isOn, void (*store)(bool));

  Ref<Slider> _bgmSlider;
  Ref<Slider> _seSlider;
  Ref<Slider> _voiceSlider;
  Ref<ToggleButton> _togglePushOn;
  Ref<ToggleButton> _togglePushOff;
  Ref<ToggleButton> _toggleEffectOn;
  Ref<ToggleButton> _toggleEffectOff;
  Ref<ToggleButton> _toggleMessageOn;
  Ref<ToggleButton> _toggleMessageOff;
};

}  // namespace meridian
