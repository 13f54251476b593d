#include "platform/media/audio_decoder.h"

#include <algorithm>
#include <utility>

#include "platform/media/ffmpeg.h"

namespace meridian {
namespace {

constexpr int kMinRate = 4000;
constexpr int kMaxRate = 192000;
/// A minute of stereo at the mix rate, as floats, is 15 MB.
constexpr std::size_t kMostKeptBytes = std::size_t{16} << 20;
/// Decoding a second at a time, rather than a frame for each of the device's calls, finds the
/// decoder's code and data still in the cache, which makes a first pass far cheaper.
constexpr std::size_t kPieceSamples = std::size_t{kMixRate} * kMixChannels;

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
  return _stream && Refill();
}

std::size_t AudioDecoder::Read(std::span<float> samples) {
  if (const auto onFailure = std::exchange(_onFailure, nullptr); onFailure && !OpenStream())
    onFailure();
  std::size_t written = 0;
  while (written < samples.size() && (!_pending.empty() || _stream || _replays)) {
    if (_pending.empty() && !Refill()) break;
    const std::size_t count = std::min(samples.size() - written, _pending.size());
    std::copy_n(_pending.data(), count, samples.data() + written);
    _pending = _pending.subspan(count);
    written += count;
  }
  return written;
}

bool AudioDecoder::Refill() {
  _decoded.clear();
  while (_stream && _decoded.size() < kPieceSamples) {
    const AVFrame* frame = _stream->NextFrame();
    if (!frame && _loop) frame = StartNextPass();
    if (!frame || !Convert(*frame)) _stream.reset();
  }
  const bool replayed = _decoded.empty() && _replays;
  _pending = replayed ? std::span<const float>(_firstPass) : std::span<const float>(_decoded);
  return !_pending.empty();
}

const AVFrame* AudioDecoder::StartNextPass() {
  if (_keepsFirstPass && !_firstPass.empty()) {
    _keepsFirstPass = false;
    _replays = true;
    return nullptr;
  }
  // Opening anew is exact to the sample in every container, which seeking is not.
  _stream = StreamDecoder::Open(_bytes, StreamDecoder::Kind::Audio);
  return _stream ? _stream->NextFrame() : nullptr;
}

bool AudioDecoder::Convert(const AVFrame& frame) {
  if (frame.nb_samples <= 0) return false;
  if (!_resampler) {
    _resampler.reset(CreateResampler(frame));
    _sampleFormat = frame.format;
    _channels = frame.ch_layout.nb_channels;
    _rate = frame.sample_rate;
    // A resampler carries a little of each frame over to the next, so only a sound at the mix
    // rate comes out the same when its first pass is played again.
    if (_rate != kMixRate) _keepsFirstPass = false;
    const double seconds = _stream->GetDuration();
    if (_keepsFirstPass && seconds > 0 &&
        seconds * kMixRate * kMixChannels * sizeof(float) < static_cast<double>(kMostKeptBytes)) {
      _firstPass.reserve(static_cast<std::size_t>(seconds * kMixRate + kMixRate) * kMixChannels);
    }
  }
  const bool sameShape = frame.format == _sampleFormat &&
                         frame.ch_layout.nb_channels == _channels && frame.sample_rate == _rate;
  if (!_resampler || !sameShape) return false;
  const int capacity =
      std::max(Ffmpeg().swr_get_out_samples(_resampler.get(), frame.nb_samples), 1);
  const std::size_t start = _decoded.size();
  _decoded.resize(start + static_cast<std::size_t>(capacity) * kMixChannels);
  auto* output = reinterpret_cast<std::uint8_t*>(_decoded.data() + start);
  const int converted =
      Ffmpeg().swr_convert(_resampler.get(), &output, capacity,
                           const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
  _decoded.resize(start + static_cast<std::size_t>(std::max(converted, 0)) * kMixChannels);
  if (converted < 0) return false;
  if (_keepsFirstPass) Keep(std::span(_decoded).subspan(start));
  return true;
}

void AudioDecoder::Keep(std::span<const float> samples) {
  if ((_firstPass.size() + samples.size()) * sizeof(float) > kMostKeptBytes) {
    _keepsFirstPass = false;
    _firstPass = {};
    return;
  }
  _firstPass.insert(_firstPass.end(), samples.begin(), samples.end());
}

void AudioDecoder::Release::operator()(SwrContext* resampler) const {
  Ffmpeg().swr_free(&resampler);
}

}  // namespace meridian
