/*
 * Turns the chosen track into a sound name and cross-fades the music channel to it. With
 * `AutoPlay` on this happens at the start and at each `ReStart()`; with it off, those only refresh
 * `SoundPath` and `Play()` starts the music.
 */
#include "sound/mixer_sound_player.h"

#include "platform/scene/templates/schema.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian {

using BgmName = BuildinBgmSheet::BgmSheetAndCueName;

template <>
struct FieldCodec<BgmName> {
  static BgmName Read(const FieldValue& value) {
    constexpr int kLast = static_cast<int>(BgmName::Bgm1027);
    // "Bgm1002" matches on the second pass, while "Bgm1028" matches nothing. `Fail` must not
    // return, since no value follows it.
    for (int number = static_cast<int>(BgmName::Bgm1001); number <= kLast; ++number) {
      if (value.Text() == fmt::format("Bgm{}", number)) return static_cast<BgmName>(number);
    }
    value.Fail("unknown music \"" + value.Text() + "\"");
  }
};

MERIDIAN_COMPONENT(MixerSoundPlayer);

void MixerSoundPlayer::Describe(Schema<MixerSoundPlayer>& schema) {
  schema.Field("CueSheetName", &MixerSoundPlayer::CueSheetName);
  schema.Field("IsLoop", &MixerSoundPlayer::IsLoop);
  schema.Field("AutoPlay", &MixerSoundPlayer::AutoPlay);
  schema.Field("Restart", &MixerSoundPlayer::Restart);
  schema.Field("SoundPath", &MixerSoundPlayer::SoundPath);
  schema.Handler("Play", &MixerSoundPlayer::Play);
  schema.Handler("ReStart", &MixerSoundPlayer::ReStart);
}

Routine MixerSoundPlayer::Start() {
  ReStart();
  co_return;
}

void MixerSoundPlayer::ReStart() {
  SoundPath = BuildinBgmSheet::GetString(CueSheetName);
  if (AutoPlay) StartRoutine(PlayBgm());
}

void MixerSoundPlayer::Play() {
  if (AutoPlay) return;
  SoundPath = BuildinBgmSheet::GetString(CueSheetName);
  StartRoutine(PlayBgm());
}

Routine MixerSoundPlayer::PlayBgm() {
  // The sound service ignores music that is already playing, so without this stop the same cue
  // would just go on.
  if (Restart) GetSound().Stop(SoundChannelKind::Bgm, true);
  GetSound().Play(SoundChannelKind::Bgm, SoundPath, IsLoop, SoundFadeSetting::CrossFade());
  co_return;
}

}  // namespace meridian
