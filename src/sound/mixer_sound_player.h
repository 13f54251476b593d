#pragma once

#include <string>

#include "platform/scene/component.h"
#include "sound/buildin_sheets.h"

namespace meridian {

/// A scene's background music: `<MixerSoundPlayer CueSheetName="Bgm1002"/>`.
class MixerSoundPlayer : public Component {
 public:
  static void Describe(Schema<MixerSoundPlayer>& schema);

  /// Does again what the player does when its scene starts.
  void ReStart();
  /// Plays the cue of a player whose `AutoPlay` is off.
  void Play();
  /// Cross-fades to `SoundPath`.
  Routine PlayBgm();

  BuildinBgmSheet::BgmSheetAndCueName CueSheetName = BuildinBgmSheet::BgmSheetAndCueName::Bgm1001;
  bool IsLoop = true;
  bool AutoPlay = true;
  /// Starts the cue anew even when it is already playing.
  bool Restart = false;
  std::string SoundPath;

 protected:
  Routine Start() override;
};

}  // namespace meridian
