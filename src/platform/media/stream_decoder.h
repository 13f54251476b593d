#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;

namespace meridian {

/// The encoded bytes of a sound or a movie, shared by the decoders that read them.
using MediaBytes = std::shared_ptr<const std::string>;

/// Decodes one stream of an Ogg, WAV or Matroska file, a frame at a time. It never logs and never
/// touches the engine, so it may run on the audio thread.
class StreamDecoder {
 public:
  enum class Kind { Audio, Video };

  /// Null when the bytes hold no decodable stream of that kind.
  static std::unique_ptr<StreamDecoder> Open(MediaBytes bytes, Kind kind);
  ~StreamDecoder();

  /// Null at the end, and where the data is damaged. Valid until the next call.
  const AVFrame* NextFrame();
  /// Goes to the last key frame at or before `seconds`.
  void Seek(double seconds);

  double GetDuration() const;
  double GetTimeOf(const AVFrame& frame) const;

 private:
  struct Release {
    void operator()(AVIOContext* io) const;
    void operator()(AVFormatContext* format) const;
    void operator()(AVCodecContext* codec) const;
    void operator()(AVPacket* packet) const;
    void operator()(AVFrame* frame) const;
  };

  static int ReadBytes(void* decoder, std::uint8_t* buffer, int size);
  static std::int64_t SeekBytes(void* decoder, std::int64_t offset, int whence);
  bool OpenContainer();
  bool OpenCodec(Kind kind);
  bool FeedPacket();

  MediaBytes _bytes;
  std::size_t _position = 0;
  int _stream = -1;
  std::unique_ptr<AVIOContext, Release> _io;
  std::unique_ptr<AVFormatContext, Release> _format;
  std::unique_ptr<AVCodecContext, Release> _codec;
  std::unique_ptr<AVPacket, Release> _packet;
  std::unique_ptr<AVFrame, Release> _frame;
};

}  // namespace meridian
