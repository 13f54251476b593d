#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/media/audio_decoder.h"

namespace meridian {

/// Sums the sounds that are playing; `Service<AudioMixer>()`. It only makes sound: what the game
/// asks about a cue is answered by `SoundSource` from the engine's clock. Until a device is open or
/// read-back is on, nobody listens and sources decode nothing.
class AudioMixer {
 public:
  /// Names a playing sound. Calls that name a finished one, or `kNoTrack`, do nothing.
  using TrackId = std::uint64_t;
  static constexpr TrackId kNoTrack = 0;

  ~AudioMixer();

  /// Starts sending the mix to the default sound device; false when there is none.
  bool OpenDevice();
  /// Makes sources produce sound without a device, for `Render` to be called by hand.
  void EnableReadBack() { _readBack = true; }
  bool IsHeard() const { return _device != 0 || _readBack; }

  TrackId Start(std::unique_ptr<AudioDecoder> decoder, float volume, float fadeInSeconds);
  void Stop(TrackId id, float fadeOutSeconds);
  void SetVolume(TrackId id, float volume);
  void SetPaused(TrackId id, bool paused);

  /// Overwrites `samples` with the next stretch of the mix.
  void Render(std::span<float> samples);

 private:
  struct Track {
    std::unique_ptr<AudioDecoder> decoder;
    float volume = 1.0f;
    float fade = 1.0f;
    float fadeStep = 0.0f;  // Per sample frame; negative once stopped.
    bool paused = false;
  };

  /// False once the track has nothing more to play.
  bool MixTrack(Track& track, std::span<float> samples);

  std::mutex _mutex;  // Guards the tracks against the device's thread.
  std::map<TrackId, Track> _tracks;
  std::vector<float> _scratch;
  TrackId _lastId = kNoTrack;
  std::uint32_t _device = 0;
  bool _readBack = false;
};

}  // namespace meridian
