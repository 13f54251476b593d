/*
 * Keeps two sets of levels: the saved ones, mirrored in the preferences, and a live copy that the
 * channels follow. Changes go to the live copy first and reach the channels through
 * `UpdateChannels()`; `ApplyChanges()` saves them and `Revert()` goes back to the saved ones.
 */
#include "sound/sound_volume.h"

#include "platform/scene/engine.h"
#include "platform/scene/preferences.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian {

SoundVolumeSetting::SoundVolumeSetting() {
  const auto& preferences = Service<Preferences>();
  _levels.Bgm = preferences.GetFloat(BgmVolumeKeyName, SoundLevels::kDefault);
  _levels.Se = preferences.GetFloat(SeVolumeKeyName, SoundLevels::kDefault);
  _levels.Voice = preferences.GetFloat(VoiceVolumeKeyName, SoundLevels::kDefault);
  _levels.IsMute = preferences.GetInt(MuteSoundKeyName, 0) != 0;
}

void SoundVolumeSetting::SetLevels(const SoundLevels& levels) {
  _levels = levels;
  auto& preferences = Service<Preferences>();
  preferences.SetFloat(BgmVolumeKeyName, levels.Bgm);
  preferences.SetFloat(SeVolumeKeyName, levels.Se);
  preferences.SetFloat(VoiceVolumeKeyName, levels.Voice);
  preferences.SetInt(MuteSoundKeyName, levels.IsMute ? 1 : 0);
}

SoundVolumeBase::SoundVolumeBase() : _live(Service<SoundVolumeSetting>().GetLevels()) {}

float SoundVolumeBase::GetVolume(SoundChannelKind kind) const {
  switch (kind) {
    case SoundChannelKind::Bgm:
      return _live.Bgm;
    case SoundChannelKind::Voice:
      return _live.Voice;
    case SoundChannelKind::Se:
      return _live.Se;
  }
  return 0.0f;
}

// `field` must belong to `_live`, which the next two calls read. Saving writes the whole copy, so
// a mute not yet saved is stored along with the level.
void SoundVolumeBase::SetLevel(float& field, float level) {
  field = level;
  UpdateChannels();
  ApplyChanges();
}

// Not saved here, so `Revert()` can still undo it.
void SoundVolumeBase::SetMute(bool mute) {
  _live.IsMute = mute;
  UpdateChannels();
}

void SoundVolumeBase::ApplyChanges() { Service<SoundVolumeSetting>().SetLevels(_live); }

void SoundVolumeBase::Revert() {
  _live = Service<SoundVolumeSetting>().GetLevels();
  UpdateChannels();
}

void SoundVolumeBase::Reset() {
  Service<SoundVolumeSetting>().Default();
  // Carries the restored levels into the live copy and the channels.
  Revert();
}

bool SoundVolumeBase::IsModified() const {
  return _live != Service<SoundVolumeSetting>().GetLevels();
}

void SoundVolumeBase::UpdateChannels() {
  for (const auto kind : {SoundChannelKind::Bgm, SoundChannelKind::Se, SoundChannelKind::Voice}) {
    // Muting leaves the levels untouched: with music at 0.8 the channel gets 0, and 0.8 again
    // after unmuting.
    SetChannelVolume(kind, _live.IsMute ? 0.0f : GetVolume(kind));
  }
}

void MixerSoundVolume::SetChannelVolume(SoundChannelKind kind, float volume) {
  _sound.SetVolume(kind, volume);
}

}  // namespace meridian
