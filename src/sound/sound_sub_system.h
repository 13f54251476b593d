#pragma once

#include <optional>
#include <string>

namespace meridian {

class SoundVolumeBase;

enum class SoundChannelKind { Bgm = 0, Voice = 1, Se = 2 };

enum class SoundFadeKind { NonFade = 0, FadeInOut = 1, FadeInOnly = 2, FadeOutOnly = 3 };

/// Times are milliseconds.
struct SoundFadeSetting {
  static constexpr int DefaultFadeTime = 500;

  static SoundFadeSetting CrossFade(int time = DefaultFadeTime) {
    return {SoundFadeKind::FadeInOut, time, time};
  }

  SoundFadeKind FadeKind = SoundFadeKind::NonFade;
  int FadeInTime = DefaultFadeTime;
  int FadeOutTime = DefaultFadeTime;
};

/// Plays music, effects and voices by "SHEET/CUE" names.
class ISoundSubSystem {
 public:
  virtual ~ISoundSubSystem() = default;

  virtual SoundVolumeBase& GetVolume() = 0;
  /// Without a fade setting, the channel fades as it last did. Music that is already playing goes
  /// on unchanged.
  virtual void Play(SoundChannelKind kind, const std::string& sourceName, bool doLoop = false,
                    std::optional<SoundFadeSetting> fadeSetting = {}) = 0;
  virtual void Stop(SoundChannelKind kind, bool stopImmediately = false) = 0;
  /// Stops the first channel that plays the name's cue, from whichever sheet.
  virtual void Stop(SoundChannelKind kind, const std::string& sourceName, bool stopImmediately) = 0;
  virtual void StopLoop(SoundChannelKind kind, bool stopImmediately) = 0;
  virtual void Pause(SoundChannelKind kind, bool paused) = 0;
  virtual void Mute(bool setMute) = 0;
  virtual bool IsPlaying(SoundChannelKind kind) const = 0;
  virtual bool IsPlaying(SoundChannelKind kind, const std::string& soundName) const = 0;
  virtual bool IsSoundAvailable(const std::string& soundName) const = 0;
};

}  // namespace meridian
