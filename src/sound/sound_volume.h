#pragma once

#include "sound/sound_sub_system.h"

namespace meridian {

class MixerSoundSubSystem;

/// Levels run from 0 (silent) to 1.
struct SoundLevels {
  static constexpr float kDefault = 0.5f;

  float Bgm = kDefault;
  float Se = kDefault;
  float Voice = kDefault;
  bool IsMute = false;

  bool operator==(const SoundLevels&) const = default;
};

/// The levels that survive a restart; `Service<SoundVolumeSetting>()`.
class SoundVolumeSetting {
 public:
  static constexpr const char* BgmVolumeKeyName = "BgmVolume";
  static constexpr const char* SeVolumeKeyName = "SeVolume";
  static constexpr const char* VoiceVolumeKeyName = "VoiceVolume";
  static constexpr const char* MuteSoundKeyName = "IsMute";

  SoundVolumeSetting();

  const SoundLevels& GetLevels() const { return _levels; }
  void SetLevels(const SoundLevels& levels);
  void Default() { SetLevels({}); }

 private:
  SoundLevels _levels;
};

/// The live levels. Setting one reaches the channels and is stored at once; the mute flag is stored
/// with the next `ApplyChanges`.
class SoundVolumeBase {
 public:
  SoundVolumeBase();
  virtual ~SoundVolumeBase() = default;

  float GetBgm() const { return _live.Bgm; }
  float GetSe() const { return _live.Se; }
  float GetVoice() const { return _live.Voice; }
  bool IsMute() const { return _live.IsMute; }
  /// Regardless of the mute flag.
  float GetVolume(SoundChannelKind kind) const;

  void SetBgm(float level) { SetLevel(_live.Bgm, level); }
  void SetSe(float level) { SetLevel(_live.Se, level); }
  void SetVoice(float level) { SetLevel(_live.Voice, level); }
  void SetMute(bool mute);

  void ApplyChanges();
  void Revert();
  void Reset();
  bool IsModified() const;

 protected:
  virtual void SetChannelVolume(SoundChannelKind kind, float volume) = 0;

 private:
  void SetLevel(float& field, float level);
  void UpdateChannels();

  SoundLevels _live;
};

/// Drives the channels of the sound service that holds it.
class MixerSoundVolume : public SoundVolumeBase {
 public:
  explicit MixerSoundVolume(MixerSoundSubSystem& soundSubSystem) : _sound(soundSubSystem) {}

 private:
  void SetChannelVolume(SoundChannelKind kind, float volume) override;

  MixerSoundSubSystem& _sound;
};

}  // namespace meridian
