#pragma once

#include <cstdint>
#include <vector>

#include "platform/media/stream_decoder.h"

struct SwsContext;

namespace meridian {

/// One picture of a movie: RGBA rows from the top.
struct VideoFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Gives the picture that a movie shows at a time, skipping what lies between far-apart times.
class VideoDecoder {
 public:
  /// Null when the bytes hold no movie.
  static std::unique_ptr<VideoDecoder> Open(MediaBytes bytes);

  double GetDuration() const { return _stream->GetDuration(); }
  /// Moves to the picture of `seconds`; false when that is the one already held.
  bool AdvanceTo(double seconds);
  const VideoFrame& GetFrame() const { return _frame; }
  /// The same without a copy, which leaves none here.
  VideoFrame TakeFrame() { return std::move(_frame); }
  /// Offers memory for the next picture.
  void Recycle(std::vector<std::uint8_t> pixels) { _frame.pixels = std::move(pixels); }

 private:
  struct Release {
    void operator()(SwsContext* scaler) const;
  };

  bool Convert(const AVFrame& picture);

  std::unique_ptr<StreamDecoder> _stream;
  std::unique_ptr<SwsContext, Release> _scaler;
  VideoFrame _frame;
  double _frameTime = -1.0;
  double _askedTime = 0.0;
};

}  // namespace meridian
