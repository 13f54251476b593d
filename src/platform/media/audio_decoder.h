#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/media/stream_decoder.h"

struct SwrContext;

namespace meridian {

/// Everything is mixed as interleaved stereo floats at this rate.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;

/// Streams a sound in the mixer's format, decoding only as much as is read. A sound that loops
/// keeps what its first pass decoded, unless that is long, and feeds it to the resampler again on
/// each later pass rather than decoding it anew.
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

  /// Decoded samples, before they are resampled.
  struct Input {
    const std::uint8_t* const* planes = nullptr;
    int samples = 0;
  };
  struct KeptFrame {
    int samples = 0;
    std::vector<std::vector<std::uint8_t>> planes;
  };

  bool OpenStream();
  std::optional<Input> NextInput();
  std::optional<Input> FromFrame(const AVFrame& frame);
  void Keep(const AVFrame& frame);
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
  /// Of a looping sound, while its first pass is short enough to keep.
  bool _keepsFirstPass = false;
  std::vector<KeptFrame> _firstPass;
  std::size_t _keptBytes = 0;
  /// While the kept pass is played: the frame that comes next.
  std::optional<std::size_t> _replayed;
  std::vector<const std::uint8_t*> _planes;
};

}  // namespace meridian
