#include "platform/media/audio_decoder.h"

#include <algorithm>
#include <utility>

#include "platform/media/ffmpeg.h"

namespace meridian {
namespace {

constexpr int kMinRate = 4000;
constexpr int kMaxRate = 192000;

SwrContext* CreateResampler(const AVFrame& frame) {
  if (frame.sample_rate < kMinRate || frame.sample_rate > kMaxRate) return nullptr;
  AVChannelLayout from;
  AVChannelLayout to;
  Ffmpeg().av_channel_layout_default(&from, frame.ch_layout.nb_channels);
  Ffmpeg().av_channel_layout_default(&to, kMixChannels);
  SwrContext* resampler = nullptr;
  Ffmpeg().swr_alloc_set_opts2(&resampler, &to, AV_SAMPLE_FMT_FLT, kMixRate, &from,
                               static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0,
                               nullptr);
  if (resampler && Ffmpeg().swr_init(resampler) < 0) Ffmpeg().swr_free(&resampler);
  return resampler;
}

}  // namespace

std::unique_ptr<AudioDecoder> AudioDecoder::Open(MediaBytes bytes, bool loop) {
  auto decoder = OpenLater([bytes = std::move(bytes)] { return bytes; }, loop, nullptr);
  return decoder->OpenStream() ? std::move(decoder) : nullptr;
}

std::unique_ptr<AudioDecoder> AudioDecoder::OpenLater(BytesReader readBytes, bool loop,
                                                      std::function<void()> onFailure) {
  auto decoder = std::make_unique<AudioDecoder>();
  decoder->_readBytes = std::move(readBytes);
  decoder->_loop = loop;
  decoder->_onFailure = std::move(onFailure);
  return decoder;
}

bool AudioDecoder::OpenStream() {
  _bytes = std::exchange(_readBytes, nullptr)();
  _stream = StreamDecoder::Open(_bytes, StreamDecoder::Kind::Audio);
  if (_stream && !Refill()) _stream.reset();
  return _stream != nullptr;
}

std::size_t AudioDecoder::Read(std::span<float> samples) {
  if (const auto onFailure = std::exchange(_onFailure, nullptr); onFailure && !OpenStream())
    onFailure();
  std::size_t written = 0;
  while (written < samples.size() && _stream) {
    if (_read == _decoded.size() && !Refill()) _stream.reset();
    const std::size_t count = std::min(samples.size() - written, _decoded.size() - _read);
    std::copy_n(_decoded.data() + _read, count, samples.data() + written);
    _read += count;
    written += count;
  }
  return written;
}

const AVFrame* AudioDecoder::NextFrame() {
  const AVFrame* frame = _stream->NextFrame();
  if (frame || !_loop) return frame;
  // Opening anew is exact to the sample in every container, which seeking is not.
  _stream = StreamDecoder::Open(_bytes, StreamDecoder::Kind::Audio);
  return _stream ? _stream->NextFrame() : nullptr;
}

bool AudioDecoder::Refill() {
  _decoded.clear();
  _read = 0;
  const AVFrame* frame = NextFrame();
  if (!frame || frame->nb_samples <= 0) return false;
  if (!_resampler) {
    _resampler.reset(CreateResampler(*frame));
    _sampleFormat = frame->format;
    _channels = frame->ch_layout.nb_channels;
  }
  const bool sameShape =
      frame->format == _sampleFormat && frame->ch_layout.nb_channels == _channels;
  if (!_resampler || !sameShape) return false;

  const int capacity =
      std::max(Ffmpeg().swr_get_out_samples(_resampler.get(), frame->nb_samples), 1);
  _decoded.resize(static_cast<std::size_t>(capacity) * kMixChannels);
  auto* output = reinterpret_cast<std::uint8_t*>(_decoded.data());
  const int converted = Ffmpeg().swr_convert(_resampler.get(), &output, capacity,
                                             const_cast<const std::uint8_t**>(frame->extended_data),
                                             frame->nb_samples);
  _decoded.resize(static_cast<std::size_t>(std::max(converted, 0)) * kMixChannels);
  return converted >= 0;
}

void AudioDecoder::Release::operator()(SwrContext* resampler) const {
  Ffmpeg().swr_free(&resampler);
}

}  // namespace meridian
