#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/media/stream_decoder.h"

struct SwrContext;

namespace meridian {

/// Everything is mixed as interleaved stereo floats at this rate, which is that of the game's own
/// sounds, so that they play without resampling.
inline constexpr int kMixRate = 32000;
inline constexpr int kMixChannels = 2;

/// Streams a sound in the mixer's format, decoding only as much as is read. A sound at the mix rate
/// that loops keeps what its first pass decoded, in 16 bits, unless that is long, and plays it
/// again on each later pass rather than decoding it anew.
class AudioDecoder {
 public:
  /// Gives the encoded sound; null for none.
  using BytesReader = std::function<MediaBytes()>;

  /// Null when the bytes hold no sound.
  static std::unique_ptr<AudioDecoder> Open(MediaBytes bytes, bool loop);
  /// Leaves the reading and the opening, which take longer than a frame may, to the first `Read`.
  /// That calls `onFailure`, on its own thread, when the bytes hold no sound.
  static std::unique_ptr<AudioDecoder> OpenLater(BytesReader readBytes, bool loop,
                                                 std::function<void()> onFailure);

  /// Fills `samples` and returns how many it wrote: fewer only at the end of the sound.
  std::size_t Read(std::span<float> samples);

 private:
  struct Release {
    void operator()(SwrContext* resampler) const;
  };

  bool OpenStream();
  bool Refill();
  /// At the end of a looping sound's pass: the next pass's first frame, or null once the kept pass
  /// is played instead.
  const AVFrame* StartNextPass();
  bool Convert(const AVFrame& frame);
  /// Rounds the samples to what is kept of them.
  void Keep(std::span<float> samples);
  /// The next second of the kept pass, into `_decoded`, from its start again after its end.
  void Replay();

  BytesReader _readBytes;
  MediaBytes _bytes;
  bool _loop = false;
  /// Set while the opening is yet to come.
  std::function<void()> _onFailure;
  std::unique_ptr<StreamDecoder> _stream;
  std::unique_ptr<SwrContext, Release> _resampler;
  int _sampleFormat = 0;
  int _channels = 0;
  int _rate = 0;
  std::vector<float> _decoded;
  /// What is decoded and not read yet: the end of `_decoded`.
  std::span<const float> _pending;
  /// Of a looping sound, while its first pass is short enough to keep.
  bool _keepsFirstPass = false;
  /// In pieces of a few seconds.
  std::vector<std::vector<std::int16_t>> _firstPass;
  std::size_t _keptSamples = 0;
  /// Once the stream has ended and the kept pass is played instead.
  bool _replays = false;
  /// Where the replay has come to.
  std::size_t _replayedPieces = 0;
  std::size_t _replayedSamples = 0;
};

}  // namespace meridian
