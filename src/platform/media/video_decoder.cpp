/*
 * Reads a movie onward and holds one picture, converted to RGBA, for the time last asked for. A
 * request is clamped to the movie; it then seeks, keeps the held picture, or reads frames until
 * one starts at or after that time, and only that frame is converted. Opening already decodes the
 * first picture, so a decoder that is handed out holds one.
 */
#include "platform/media/video_decoder.h"

#include <algorithm>
#include <utility>

#include "platform/media/ffmpeg.h"

namespace meridian {
namespace {

constexpr double kSeekDistance = 1.0;
constexpr double kLongestMovie = 3600.0;
// Keeps the last picture within reach: no frame starts at the very end.
constexpr double kEndMargin = 0.1;
constexpr int kBytesPerPixel = 4;
// The converter's vector code may write a little past the last row.
constexpr std::size_t kPadding = 256;

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(MediaBytes bytes) {
  auto decoder = std::make_unique<VideoDecoder>();
  decoder->_stream = StreamDecoder::Open(std::move(bytes), StreamDecoder::Kind::Video);
  // The stream is tested first, since GetDuration reads through it.
  if (!decoder->_stream || decoder->GetDuration() > kLongestMovie) return nullptr;
  return decoder->AdvanceTo(0.0) ? std::move(decoder) : nullptr;
}

bool VideoDecoder::AdvanceTo(double seconds) {
  seconds = std::max(std::min(seconds, GetDuration() - kEndMargin), 0.0);
  const double previous = std::exchange(_askedTime, seconds);
  // The loop below only reads onward, so going back needs a seek. With frames at 2.00 and 2.04,
  // asking for 2.01 gives 2.04; asking for 2.03 next returns false, and 3.5 after that seeks.
  if (seconds < previous || seconds > previous + kSeekDistance) {
    _stream->Seek(seconds);
  } else if (seconds <= _frameTime) {
    return false;
  }
  while (const AVFrame* picture = _stream->NextFrame()) {
    _frameTime = _stream->GetTimeOf(*picture);
    if (_frameTime >= seconds) return Convert(*picture);
  }
  return false;
}

bool VideoDecoder::Convert(const AVFrame& picture) {
  // sws_getCachedContext reuses or frees the context it is given, so ownership is released to it
  // first.
  _scaler.reset(Ffmpeg().sws_getCachedContext(
      _scaler.release(), picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
      picture.width, picture.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!_scaler) return false;
  const int strides[4] = {picture.width * kBytesPerPixel};
  const std::size_t size = static_cast<std::size_t>(strides[0]) * picture.height;
  _frame.width = picture.width;
  _frame.height = picture.height;
  _frame.pixels.reserve(size + kPadding);
  _frame.pixels.resize(size);
  std::uint8_t* const planes[4] = {_frame.pixels.data()};
  return Ffmpeg().sws_scale(_scaler.get(), picture.data, picture.linesize, 0, picture.height,
                            planes, strides) > 0;
}

void VideoDecoder::Release::operator()(SwsContext* scaler) const {
  Ffmpeg().sws_freeContext(scaler);
}

}  // namespace meridian
