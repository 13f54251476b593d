#include "platform/media/audio_decoder.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/media/ffmpeg.h"

namespace meridian {
namespace {

constexpr int kMinRate = 4000;
constexpr int kMaxRate = 192000;
/// A minute of stereo at the mix rate, in 16 bits, is 7.7 MB.
constexpr std::size_t kMostKeptBytes = std::size_t{8} << 20;
/// Full scale of the kept samples.
constexpr float kKeptScale = 32768;
/// Decoding a second at a time, rather than a frame for each of the device's calls, finds the
/// decoder's code and data still in the cache, which makes a first pass far cheaper.
constexpr std::size_t kPieceSamples = std::size_t{kMixRate} * kMixChannels;
/// Large enough for the allocator to hand each back to the system as soon as it is freed.
constexpr std::size_t kKeptPieceSamples = 4 * kPieceSamples;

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

/// The sample in 16 bits, rounded half away from zero and clamped to the range. Written without a
/// call to the maths library, so that a loop of it runs several samples at a time.
std::int16_t RoundToKept(float sample) {
  float scaled = sample * kKeptScale;
  // So written, a sample that is not a number ends at the bottom of the range.
  scaled = scaled > -kKeptScale ? scaled : -kKeptScale;
  scaled = scaled < kKeptScale - 1 ? scaled : kKeptScale - 1;
  const int whole = static_cast<int>(scaled);
  // Exact: a float and its whole part are of the same scale.
  const float fraction = scaled - static_cast<float>(whole);
  return static_cast<std::int16_t>(whole + (fraction >= 0.5f) - (fraction <= -0.5f));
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
  if (_decoded.empty() && _replays) Replay();
  _pending = _decoded;
  return !_pending.empty();
}

void AudioDecoder::Replay() {
  if (_replayedSamples == _firstPass[_replayedPieces].size()) {
    _replayedSamples = 0;
    _replayedPieces = (_replayedPieces + 1) % _firstPass.size();
  }
  const std::span piece(_firstPass[_replayedPieces]);
  const auto part =
      piece.subspan(_replayedSamples, std::min(kPieceSamples, piece.size() - _replayedSamples));
  _decoded.resize(part.size());
  std::ranges::transform(part, _decoded.begin(),
                         [](std::int16_t sample) { return sample / kKeptScale; });
  _replayedSamples += part.size();
}

const AVFrame* AudioDecoder::StartNextPass() {
  if (_keepsFirstPass && _keptSamples > 0) {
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

void AudioDecoder::Keep(std::span<float> samples) {
  if (samples.empty()) return;
  _keptSamples += samples.size();
  if (_keptSamples * sizeof(std::int16_t) > kMostKeptBytes) {
    _keepsFirstPass = false;
    _firstPass = {};
    return;
  }
  // Pieces of a set size, rather than one block that grows by copying itself, hold no more than
  // what was decoded, however long the sound turns out to be.
  if (_firstPass.empty() || _firstPass.back().size() + samples.size() > kKeptPieceSamples) {
    _firstPass.emplace_back().reserve(std::max(kKeptPieceSamples, samples.size()));
  }
  std::vector<std::int16_t>& piece = _firstPass.back();
  const std::size_t start = piece.size();
  piece.resize(start + samples.size());
  std::int16_t* kept = piece.data() + start;
  // The first pass plays what is kept, so that every pass sounds the same.
  for (std::size_t i = 0; i < samples.size(); ++i) {
    kept[i] = RoundToKept(samples[i]);
    samples[i] = kept[i] / kKeptScale;
  }
}

void AudioDecoder::Release::operator()(SwrContext* resampler) const {
  Ffmpeg().swr_free(&resampler);
}

}  // namespace meridian
