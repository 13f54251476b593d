#pragma once

#include <array>

#include "platform/media/sound_source.h"
#include "platform/scene/component.h"
#include "sound/mixer_cue_info.h"
#include "sound/sound_sub_system.h"

namespace meridian {

/// Plays one cue at a time on two sources that take turns, so that one can fade out under the next.
class MixerSoundChannel : public Component {
 public:
  static constexpr int FadeOutEndDelayTime = 500;

  /// Is told the cue's name, once, when it ends or is stopped.
  using Listener = Callback<const std::string&>;

  void Play(const MixerCueInfo& cue, bool doLoop, float volume,
            std::optional<SoundFadeSetting> fadeSetting, Listener listener);
  void Stop(bool stopImmediately);
  void SetVolume(float volume) { MainSource().SetVolume(volume); }
  void Pause(bool paused) { MainSource().Pause(paused); }
  void SetFadeSetting(const SoundFadeSetting& setting);

  bool IsPlaying() const { return _sources[_main].IsPlaying(); }
  bool IsLooping() const { return _sources[_main].IsLooping(); }
  const MixerCueInfo& GetMixerCueInfo() const { return _cue; }
  double GetLastPlayTime() const { return _lastPlayTime; }

 private:
  void OnEnable() override;
  void Update() override;
  /// Each cue that ends by itself wakes the loop when it ends.
  bool CanRest() override;
  SoundSource& MainSource() { return _sources[_main]; }
  void Complete(std::string cueName);

  std::array<SoundSource, 2> _sources;
  int _main = 0;
  MixerCueInfo _cue;
  double _lastPlayTime = 0;
  /// Where on the clock the sources' cues were last advanced to.
  double _advancedAt = 0;
  Listener _listener;
};

}  // namespace meridian
