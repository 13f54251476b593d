#include "platform/media/audio_decoder.h"

#include <algorithm>
#include <utility>

#include "platform/media/ffmpeg.h"

namespace meridian {
namespace {

constexpr int kMinRate = 4000;
constexpr int kMaxRate = 192000;
/// A minute of stereo at 32 kHz, decoded to floats, is 15 MB.
constexpr std::size_t kMostKeptBytes = std::size_t{16} << 20;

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
  decoder->_keepsFirstPass = loop;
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
  while (written < samples.size() && (_stream || _replayed)) {
    if (_read == _decoded.size() && !Refill()) _stream.reset();
    const std::size_t count = std::min(samples.size() - written, _decoded.size() - _read);
    std::copy_n(_decoded.data() + _read, count, samples.data() + written);
    _read += count;
    written += count;
  }
  return written;
}

std::optional<AudioDecoder::Input> AudioDecoder::NextInput() {
  if (!_replayed) {
    if (const AVFrame* frame = _stream->NextFrame()) return FromFrame(*frame);
    if (!_loop) return std::nullopt;
    if (!_keepsFirstPass || _firstPass.empty()) {
      // Opening anew is exact to the sample in every container, which seeking is not.
      _stream = StreamDecoder::Open(_bytes, StreamDecoder::Kind::Audio);
      const AVFrame* frame = _stream ? _stream->NextFrame() : nullptr;
      return frame ? FromFrame(*frame) : std::nullopt;
    }
    _stream.reset();
    _replayed = 0;
  }
  if (*_replayed == _firstPass.size()) _replayed = 0;
  const KeptFrame& kept = _firstPass[(*_replayed)++];
  _planes.clear();
  for (const std::vector<std::uint8_t>& plane : kept.planes) _planes.push_back(plane.data());
  return Input{_planes.data(), kept.samples};
}

std::optional<AudioDecoder::Input> AudioDecoder::FromFrame(const AVFrame& frame) {
  if (frame.nb_samples <= 0) return std::nullopt;
  if (!_resampler) {
    _resampler.reset(CreateResampler(frame));
    _sampleFormat = frame.format;
    _channels = frame.ch_layout.nb_channels;
  }
  const bool sameShape = frame.format == _sampleFormat && frame.ch_layout.nb_channels == _channels;
  if (!_resampler || !sameShape) return std::nullopt;
  if (_keepsFirstPass) Keep(frame);
  return Input{frame.extended_data, frame.nb_samples};
}

void AudioDecoder::Keep(const AVFrame& frame) {
  const auto format = static_cast<AVSampleFormat>(frame.format);
  const bool isPlanar = Ffmpeg().av_sample_fmt_is_planar(format) != 0;
  const int planes = isPlanar ? _channels : 1;
  const std::size_t bytes = static_cast<std::size_t>(frame.nb_samples) *
                            Ffmpeg().av_get_bytes_per_sample(format) * (isPlanar ? 1 : _channels);
  _keptBytes += bytes * planes;
  if (_keptBytes > kMostKeptBytes || bytes == 0) {
    _keepsFirstPass = false;
    _firstPass = {};
    return;
  }
  KeptFrame& kept = _firstPass.emplace_back(KeptFrame{.samples = frame.nb_samples});
  for (int plane = 0; plane < planes; ++plane) {
    kept.planes.emplace_back(frame.extended_data[plane], frame.extended_data[plane] + bytes);
  }
}

bool AudioDecoder::Refill() {
  _decoded.clear();
  _read = 0;
  const std::optional<Input> input = NextInput();
  if (!input) return false;
  const int capacity = std::max(Ffmpeg().swr_get_out_samples(_resampler.get(), input->samples), 1);
  _decoded.resize(static_cast<std::size_t>(capacity) * kMixChannels);
  auto* output = reinterpret_cast<std::uint8_t*>(_decoded.data());
  const int converted =
      Ffmpeg().swr_convert(_resampler.get(), &output, capacity,
                           const_cast<const std::uint8_t**>(input->planes), input->samples);
  _decoded.resize(static_cast<std::size_t>(std::max(converted, 0)) * kMixChannels);
  return converted >= 0;
}

void AudioDecoder::Release::operator()(SwrContext* resampler) const {
  Ffmpeg().swr_free(&resampler);
}

}  // namespace meridian
