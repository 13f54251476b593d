#pragma once

#include "platform/controls/slider.h"
#include "story/driver/dialogs/system_dialog.h"

namespace meridian::story {

/// The menu of a running story: volumes, text speed, the backlog and the way out.
class StorySettingDialogController : public SystemDialogBase {
 public:
  static void Describe(Schema<StorySettingDialogController>& schema);

  /// Leaves the story; does nothing without an abort handler.
  virtual void Exit();
  void OpenTextLogDialog() { SwitchTo(_textLogDialogPrefab); }

 protected:
  void StartInner() override;

 private:
  void OnBgmVolumeChange();
  void OnSeVolumeChange();
  void OnVoiceVolumeChange();
  void ChangeTextSpeed();

  Template _textLogDialogPrefab;
  Ref<Slider> _bgmVolume;
  Ref<Slider> _seVolume;
  Ref<Slider> _voiceVolume;
  Ref<Slider> _textSpeed;
};

}  // namespace meridian::story
