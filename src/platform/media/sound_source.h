#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "platform/media/audio_mixer.h"
#include "platform/media/cue_sheet.h"

namespace meridian {

/// How a source starts and stops, in milliseconds.
struct SoundFader {
  int fadeInTime = 0;
  int fadeOutTime = 0;
  /// How long a source still counts as playing after it has faded out.
  int fadeOutEndDelay = 0;
};

/// Plays one cue at a time. Its status follows the time given to `Advance`, so cues end on time
/// whether or not anybody hears them.
class SoundSource {
 public:
  enum class Status { Stopped, Playing, Ended };

  SoundSource();
  SoundSource(const SoundSource&) = delete;
  SoundSource& operator=(const SoundSource&) = delete;
  ~SoundSource();

  /// A cue that is fading out on this source finishes its fade beside the new one.
  void Play(CueSheet& sheet, const std::string& cueName, bool loop);
  /// Fades out as the fader says; the source counts as playing until that is over.
  void Stop();
  void Pause(bool paused);
  void SetVolume(float volume);
  void Advance(double seconds);

  SoundFader& GetFader() { return _fader; }
  Status GetStatus() const { return _status; }
  bool IsPlaying() const { return _status == Status::Playing; }
  /// Until a cue that plays ends, or a stopping one has faded: nothing for a loop or a pause.
  std::optional<double> GetSecondsLeft() const {
    if (!IsPlaying() || _paused || _remaining == std::numeric_limits<double>::infinity()) {
      return std::nullopt;
    }
    return std::max(_remaining, 0.0);
  }
  bool IsLooping() const { return _loop; }
  const std::string& GetCueName() const { return _cueName; }

 private:
  void StartTrack(CueSheet& sheet, const CueSheet::Cue& cue);

  AudioMixer& _mixer;
  AudioMixer::TrackId _track = AudioMixer::kNoTrack;
  SoundFader _fader;
  Status _status = Status::Stopped;
  std::string _cueName;
  double _remaining = 0.0;
  float _volume = 1.0f;
  bool _loop = false;
  bool _paused = false;
  bool _stopping = false;
};

}  // namespace meridian
