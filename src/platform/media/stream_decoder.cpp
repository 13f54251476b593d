/*
 * Decodes one audio or video stream from bytes in memory, which FFmpeg reads through the
 * `ReadBytes` and `SeekBytes` callbacks. `Open` sets up the container first and then the codec for
 * the chosen stream. After that, `NextFrame` takes frames from the codec and has `FeedPacket`
 * supply packets whenever it runs dry.
 */
#include "platform/media/stream_decoder.h"

#include <algorithm>
#include <cstring>

#include "platform/media/ffmpeg.h"

namespace meridian {
namespace {

constexpr int kBufferSize = 16 * 1024;
constexpr std::int64_t kMaxPixels = 4096 * 4096;
// Playlist formats are left out: they would let a downloaded file name other files to open.
constexpr const char* kContainers = "ogg,wav,matroska";

}  // namespace

std::unique_ptr<StreamDecoder> StreamDecoder::Open(MediaBytes bytes, Kind kind) {
  auto decoder = std::make_unique<StreamDecoder>();
  decoder->_bytes = std::move(bytes);
  // On an early return the smart pointers not yet filled call no deleter, so no FFmpeg function is
  // used when the libraries are not loaded.
  if (!decoder->_bytes || !Ffmpeg().isLoaded) return nullptr;
  if (!decoder->OpenContainer() || !decoder->OpenCodec(kind)) return nullptr;
  return decoder;
}

// Members go in reverse order, so the container is closed before the `_io` that it reads through.
StreamDecoder::~StreamDecoder() = default;

bool StreamDecoder::OpenContainer() {
  auto* buffer = static_cast<unsigned char*>(Ffmpeg().av_malloc(kBufferSize));
  // FFmpeg keeps `this` for its callbacks, so the decoder must stay at one address; moving the
  // `unique_ptr` does not move it.
  _io.reset(
      Ffmpeg().avio_alloc_context(buffer, kBufferSize, 0, this, &ReadBytes, nullptr, &SeekBytes));
  AVFormatContext* format = Ffmpeg().avformat_alloc_context();
  format->pb = _io.get();
  // The context frees this string with itself, so it needs a copy from FFmpeg's own allocator.
  format->format_whitelist = Ffmpeg().av_strdup(kContainers);
  if (Ffmpeg().avformat_open_input(&format, nullptr, nullptr, nullptr) < 0)
    return false;  // It frees it.
  _format.reset(format);
  return true;
}

bool StreamDecoder::OpenCodec(Kind kind) {
  const AVMediaType type = kind == Kind::Audio ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
  const AVCodec* codec = nullptr;
  // Negative also when the stream exists but FFmpeg has no decoder for it.
  _stream = Ffmpeg().av_find_best_stream(_format.get(), type, -1, -1, &codec, 0);
  if (_stream < 0) return false;
  const AVStream& stream = *_format->streams[_stream];
  _codec.reset(Ffmpeg().avcodec_alloc_context3(codec));
  _packet.reset(Ffmpeg().av_packet_alloc());
  _frame.reset(Ffmpeg().av_frame_alloc());
  // Must be set before the codec is opened and sees the size of the pictures.
  _codec->max_pixels = kMaxPixels;
  _codec->pkt_timebase = stream.time_base;
  return Ffmpeg().avcodec_parameters_to_context(_codec.get(), stream.codecpar) >= 0 &&
         Ffmpeg().avcodec_open2(_codec.get(), codec, nullptr) >= 0;
}

const AVFrame* StreamDecoder::NextFrame() {
  while (true) {
    // A packet may yield no frame or several, so the codec is emptied before it is fed. `EAGAIN`
    // means that it wants input; the end and errors both give null.
    const int result = Ffmpeg().avcodec_receive_frame(_codec.get(), _frame.get());
    if (result >= 0) return _frame.get();
    if (result != AVERROR(EAGAIN) || !FeedPacket()) return nullptr;
  }
}

bool StreamDecoder::FeedPacket() {
  while (Ffmpeg().av_read_frame(_format.get(), _packet.get()) >= 0) {
    // Packets of other streams, such as the sound while the pictures are decoded, are dropped and
    // the loop reads on.
    const bool ours = _packet->stream_index == _stream;
    const bool sent = ours && Ffmpeg().avcodec_send_packet(_codec.get(), _packet.get()) >= 0;
    // The codec keeps its own reference to what it was sent, and the packet must be released
    // before the next read.
    Ffmpeg().av_packet_unref(_packet.get());
    if (ours) return sent;
  }
  return Ffmpeg().avcodec_send_packet(_codec.get(), nullptr) >= 0;  // Drains the frames held back.
}

void StreamDecoder::Seek(double seconds) {
  const double tick = av_q2d(_format->streams[_stream]->time_base);
  // With ticks of 1/1000 s, 2.5 s becomes stamp 2500.
  const auto stamp = static_cast<std::int64_t>(seconds / tick);
  if (Ffmpeg().av_seek_frame(_format.get(), _stream, stamp, AVSEEK_FLAG_BACKWARD) < 0) return;
  // Discards frames from the old position and ends the draining state, so that a stream read to
  // its end can be decoded again.
  Ffmpeg().avcodec_flush_buffers(_codec.get());
}

double StreamDecoder::GetDuration() const {
  // The container counts in microseconds, so 2500000 gives 2.5. An unknown duration is negative
  // and gives 0.
  return _format->duration > 0 ? static_cast<double>(_format->duration) / AV_TIME_BASE : 0.0;
}

double StreamDecoder::GetTimeOf(const AVFrame& frame) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0.0;
  const double tick = av_q2d(_format->streams[_stream]->time_base);
  return static_cast<double>(frame.best_effort_timestamp) * tick;
}

int StreamDecoder::ReadBytes(void* decoder, std::uint8_t* buffer, int size) {
  auto& self = *static_cast<StreamDecoder*>(decoder);
  // `SeekBytes` refuses positions past the end, so this subtraction cannot wrap around.
  const std::size_t count = std::min<std::size_t>(size, self._bytes->size() - self._position);
  if (count == 0) return AVERROR_EOF;
  std::memcpy(buffer, self._bytes->data() + self._position, count);
  self._position += count;
  return static_cast<int>(count);
}

std::int64_t StreamDecoder::SeekBytes(void* decoder, std::int64_t offset, int whence) {
  auto& self = *static_cast<StreamDecoder*>(decoder);
  const auto size = static_cast<std::int64_t>(self._bytes->size());
  // FFmpeg asks for the size this way; the position must not move.
  if (whence == AVSEEK_SIZE) return size;
  // Going exactly to the end is allowed, and the next read then reports the end of the file.
  if (whence != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
  self._position = offset;
  return offset;
}

void StreamDecoder::Release::operator()(AVIOContext* io) const {
  // FFmpeg may have replaced the buffer it was given, so the present one is freed, and separately,
  // since freeing the context does not include it.
  Ffmpeg().av_freep(&io->buffer);
  Ffmpeg().avio_context_free(&io);
}

void StreamDecoder::Release::operator()(AVFormatContext* format) const {
  // This leaves an `AVIOContext` supplied by the caller alone, so `_io` frees it afterwards.
  Ffmpeg().avformat_close_input(&format);
}

void StreamDecoder::Release::operator()(AVCodecContext* codec) const {
  Ffmpeg().avcodec_free_context(&codec);
}

void StreamDecoder::Release::operator()(AVPacket* packet) const {
  Ffmpeg().av_packet_free(&packet);
}

void StreamDecoder::Release::operator()(AVFrame* frame) const { Ffmpeg().av_frame_free(&frame); }

}  // namespace meridian
