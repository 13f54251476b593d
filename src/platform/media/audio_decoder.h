#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/media/stream_decoder.h"

struct SwrContext;

namespace meridian {

/// Everything is mixed as interleaved stereo floats at this rate.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;

/// Streams a sound in the mixer's format, decoding only as much as is read.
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
  const AVFrame* NextFrame();
  bool Refill();

  BytesReader _readBytes;
  MediaBytes _bytes;
  bool _loop = false;
  /// Set while the opening is yet to come.
  std::function<void()> _onFailure;
  std::unique_ptr<StreamDecoder> _stream;
  std::unique_ptr<SwrContext, Release> _resampler;
  int _sampleFormat = 0;
  int _channels = 0;
  std::vector<float> _decoded;
  std::size_t _read = 0;
};

}  // namespace meridian
