#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/render/mipmaps.h"
#include "platform/graphics/render/row_reader.h"

namespace meridian {

/// A large picture decoded a band of rows at a time, for the graphics card to take band by band,
/// so that it is never held whole beside the card's copy. One thread at a time decodes, while
/// another takes the bands; decoding pauses while a few bands wait, and each band's memory serves
/// a later one. Of one level, premultiplied, as `Mipmaps` holds it.
class PictureBands {
 public:
  using FileReader = std::function<std::optional<std::string>()>;
  using Deadline = std::chrono::steady_clock::time_point;

  struct Band {
    int top = 0;
    int rows = 0;
    std::vector<uint8_t> pixels;
  };

  /// What the bands that wait take at most, beside a file that cannot be read row by row.
  static constexpr size_t kWaitingBytes = 512 << 10;
  static constexpr size_t kWaitingBands = 4;

  /// Of a file of that size. Without `bandRows`, the bands that may wait fill `kWaitingBytes`.
  PictureBands(FileReader read, PixelSize size, int bandRows = 0);
  ~PictureBands();

  PixelSize GetSize() const { return _size; }
  /// Whether there is more to decode and nobody decodes it. If so, the caller is to call `Decode`,
  /// on any thread.
  bool Resume();
  /// Decodes bands until a few wait, the picture is done or the file proves damaged.
  void Decode();
  /// Whether anyone has begun to decode it.
  bool IsBegun() const;
  /// Returns when a band waits, decoding has paused or ended, or at the deadline.
  void Await(Deadline deadline) const;
  /// Whether a band waits or nothing more will come.
  bool HasNews() const;
  /// The next band from the top, if it has been decoded.
  std::optional<Band> Take();
  /// A band's memory, for a later band.
  void GiveBack(std::vector<uint8_t> pixels);
  /// Whether every band has been taken, or the file proved damaged.
  bool IsDone() const;
  /// Once done: what the picture's alpha told, with no levels; nothing when the file is damaged.
  std::optional<Mipmaps> TakeResult();

 private:
  bool Open();
  void Fail();
  /// The caller holds the mutex.
  bool IsDoneLocked() const;

  const PixelSize _size;
  const int _bandRows;
  /// Only for the thread that decodes.
  FileReader _read;
  std::string _file;
  std::unique_ptr<RowReader> _reader;
  AlphaSurvey _survey;

  mutable std::mutex _mutex;
  mutable std::condition_variable _changed;
  std::deque<Band> _waiting;
  std::vector<std::vector<uint8_t>> _spare;
  int _decodedRows = 0;
  bool _isDecoding = false;
  bool _isDamaged = false;
  Mipmaps _result;
};

}  // namespace meridian
