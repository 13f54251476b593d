/*
 * Runs a cue as a countdown in `_remaining`, which `Advance` lowers and which alone ends it. The
 * audible part is a mixer track, started only if the mixer is heard when `Play` is called; the
 * track's own end never changes the status.
 */
#include "platform/media/sound_source.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/log.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

float ToSeconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000.0f; }

}  // namespace

SoundSource::SoundSource() : _mixer(Service<AudioMixer>()) {}

SoundSource::~SoundSource() { _mixer.Stop(_track, 0.0f); }

void SoundSource::Play(CueSheet& sheet, const std::string& cueName, bool loop) {
  // A track that is already fading is left to the mixer; its id is merely forgotten below.
  if (IsPlaying() && !_stopping) _mixer.Stop(_track, 0.0f);
  _track = AudioMixer::kNoTrack;
  _cueName = cueName;
  _loop = loop;
  _stopping = false;
  const CueSheet::Cue* cue = sheet.Find(cueName);
  _status = cue ? Status::Playing : Status::Ended;
  if (!cue) return;
  // Infinity less any time stays infinite, so a loop lasts until `Stop` caps it.
  _remaining = loop ? std::numeric_limits<double>::infinity() : cue->seconds;
  if (_mixer.IsHeard()) StartTrack(sheet, *cue);
}

void SoundSource::StartTrack(CueSheet& sheet, const CueSheet::Cue& cue) {
  // The name is copied because the message may come from the mixing thread after this source has
  // moved on.
  auto decoder = AudioDecoder::OpenLater(sheet.ReadSoundLater(cue), _loop, [name = _cueName] {
    LogError("Cannot decode the cue {}", name);
  });
  _track = _mixer.Start(std::move(decoder), _volume, ToSeconds(_fader.fadeInTime));
  _mixer.SetPaused(_track, _paused);
}

void SoundSource::Stop() {
  // A pause that outlived its cue would hold the source's next one for ever.
  const bool wasPaused = std::exchange(_paused, false);
  if (!IsPlaying()) return;
  // The mixer drops a paused track without a fade, so the status must not wait for one either.
  const bool fades = _fader.fadeOutTime > 0 && !wasPaused;
  // Stopping again would start the fade-out afresh and draw it out.
  if (_stopping && fades) return;
  _mixer.Stop(_track, ToSeconds(_fader.fadeOutTime));
  _stopping = true;
  // A fade of 500 ms with a delay of 200 ms leaves at most 0.7 s; a cue with 0.3 s to go still
  // ends after 0.3 s.
  _remaining = std::min<double>(_remaining, ToSeconds(_fader.fadeOutTime + _fader.fadeOutEndDelay));
  if (!fades) _status = Status::Stopped;
}

void SoundSource::Pause(bool paused) {
  _paused = paused;
  _mixer.SetPaused(_track, paused);
}

void SoundSource::SetVolume(float volume) {
  _volume = volume;
  _mixer.SetVolume(_track, volume);
}

void SoundSource::Advance(double seconds) {
  if (!IsPlaying() || _paused) return;
  _remaining -= seconds;
  if (_remaining <= 0.0) _status = _stopping ? Status::Stopped : Status::Ended;
}

}  // namespace meridian
