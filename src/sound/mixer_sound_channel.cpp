#include "sound/mixer_sound_channel.h"

#include <utility>

#include "platform/scene/engine.h"
#include "platform/scene/unrest.h"
#include "sound/mixer_sound_setting.h"

namespace meridian {

void MixerSoundChannel::Play(const MixerCueInfo& cue, bool doLoop, float volume,
                             std::optional<SoundFadeSetting> fadeSetting, Listener listener) {
  if (IsPlaying()) Stop(false);
  // Looked up only now, because the listener of the stopped cue may have removed the sheet.
  const auto sheet = Service<MixerSoundSetting>().FindCueSheet(cue.CueSheet);
  if (!sheet) return;
  _cue = cue;
  if (fadeSetting) SetFadeSetting(*fadeSetting);
  MainSource().SetVolume(volume);
  MainSource().Play(*sheet, cue.Cue, doLoop);
  _lastPlayTime = Time::Now();
  _listener = std::move(listener);
}

void MixerSoundChannel::Stop(bool stopImmediately) {
  SoundSource& source = MainSource();
  if (stopImmediately) source.GetFader().fadeOutTime = 0;
  source.Stop();
  // The turn passes first, so that a listener which plays a cue finds the channel free.
  _main = 1 - _main;
  Complete(source.GetCueName());
}

void MixerSoundChannel::SetFadeSetting(const SoundFadeSetting& setting) {
  SoundFader& fader = MainSource().GetFader();
  switch (setting.FadeKind) {
    case SoundFadeKind::NonFade:
      break;
    case SoundFadeKind::FadeInOut:
      fader = {setting.FadeInTime, setting.FadeOutTime, FadeOutEndDelayTime};
      break;
    case SoundFadeKind::FadeInOnly:
      fader.fadeInTime = setting.FadeInTime;
      break;
    case SoundFadeKind::FadeOutOnly:
      fader.fadeOutTime = setting.FadeOutTime;
      break;
    default:
      fader = {};
  }
}

bool MixerSoundChannel::CanRest() {
  for (const SoundSource& source : _sources) {
    if (const std::optional<double> left = source.GetSecondsLeft())
      Engine::WakeAt(Time::Now() + *left);
  }
  return true;
}

void MixerSoundChannel::OnEnable() { _advancedAt = Time::Now(); }

void MixerSoundChannel::Update() {
  // The frame's length leaves out what a loop at rest slept through.
  const double passed = Time::Delta() + SleptSince(std::exchange(_advancedAt, Time::Now()));
  for (SoundSource& source : _sources) source.Advance(passed);
  const bool ended = MainSource().GetStatus() == SoundSource::Status::Ended;
  if (ended && _listener) Complete(MainSource().GetCueName());
}

void MixerSoundChannel::Complete(std::string cueName) {
  // Cleared before the call: a cue that the listener starts brings a listener of its own.
  const Listener listener = std::exchange(_listener, {});
  listener(cueName);
}

}  // namespace meridian
