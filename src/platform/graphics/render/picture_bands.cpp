/*
 * Decodes a picture in bands on one thread while another takes them. `Resume` claims the decoding
 * by setting a flag under the mutex, and `Decode` then reads, surveys and premultiplies outside
 * the lock, holding it only to pick a buffer and to queue a band. When the queue is full it gives
 * the claim up but keeps the reader, so that the next `Resume` and `Decode` go on from the same
 * row.
 */
#include "platform/graphics/render/picture_bands.h"

#include <algorithm>

namespace meridian {
namespace {

int FindBandRows(PixelSize size) {
  const size_t row = static_cast<size_t>(size.width) * Bitmap::kChannels;
  // With rows of 4096 bytes, 512 KiB over 4 bands is 128 KiB each, so 32 rows. A row larger than
  // that still gets a band to itself.
  return static_cast<int>(
      std::max<size_t>(1, PictureBands::kWaitingBytes / PictureBands::kWaitingBands / row));
}

}  // namespace

PictureBands::PictureBands(FileReader read, PixelSize size, int bandRows)
    : _size(size),
      _bandRows(bandRows > 0 ? bandRows : FindBandRows(size)),
      _read(std::move(read)),
      _survey(size) {}

PictureBands::~PictureBands() = default;

bool PictureBands::Resume() {
  const std::lock_guard lock(_mutex);
  if (_isDecoding || _isDamaged || _decodedRows == _size.height ||
      _waiting.size() >= kWaitingBands) {
    return false;
  }
  _isDecoding = true;
  return true;
}

void PictureBands::Decode() {
  if (!_reader && !Open()) return Fail();
  while (true) {
    Band band;
    {
      const std::lock_guard lock(_mutex);
      if (_waiting.size() >= kWaitingBands) {
        // Cleared under the same lock as the check, so that a `Resume` after the next `Take` finds
        // the decoding free to claim.
        _isDecoding = false;
        _changed.notify_all();
        return;
      }
      band.top = _decodedRows;
      band.rows = std::min(_bandRows, _size.height - _decodedRows);
      if (!_spare.empty()) {
        band.pixels = std::move(_spare.back());
        _spare.pop_back();
      }
    }
    band.pixels.resize(static_cast<size_t>(band.rows) * _size.width * Bitmap::kChannels);
    if (!_reader->Read(band.pixels.data(), band.rows)) return Fail();
    _survey.Add(band.pixels.data(), band.top, band.rows);
    Bitmap::Premultiply(band.pixels.data(), band.pixels.size());
    const bool isLast = band.top + band.rows == _size.height;
    if (isLast) {
      // Written without the lock, but before the last rows are counted under it below, so whoever
      // sees the picture done also sees the result.
      _survey.Finish(_result);
      _reader = nullptr;
      _file = {};
    }
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(band));
    _decodedRows += _waiting.back().rows;
    _changed.notify_all();
    if (isLast) {
      _isDecoding = false;
      return;
    }
  }
}

bool PictureBands::Open() {
  _file = _read().value_or("");
  _reader = RowReader::Open(_file);
  // The bands and the survey are laid out for the size given beforehand, so a file of any other
  // size counts as damaged.
  return _reader && _reader->GetSize() == _size;
}

void PictureBands::Fail() {
  _reader = nullptr;
  _file = {};
  const std::lock_guard lock(_mutex);
  _isDamaged = true;
  _isDecoding = false;
  _waiting.clear();
  _changed.notify_all();
}

void PictureBands::Await(Deadline deadline) const {
  std::unique_lock lock(_mutex);
  // With nobody decoding, no band would come to end the wait, so it returns at once.
  _changed.wait_until(lock, deadline,
                      [this] { return !_waiting.empty() || !_isDecoding || IsDoneLocked(); });
}

bool PictureBands::IsBegun() const {
  const std::lock_guard lock(_mutex);
  return _isDecoding || _decodedRows > 0 || _isDamaged;
}

bool PictureBands::HasNews() const {
  const std::lock_guard lock(_mutex);
  return !_waiting.empty() || IsDoneLocked();
}

std::optional<PictureBands::Band> PictureBands::Take() {
  const std::lock_guard lock(_mutex);
  if (_waiting.empty()) return std::nullopt;
  Band band = std::move(_waiting.front());
  _waiting.pop_front();
  return band;
}

void PictureBands::GiveBack(std::vector<uint8_t> pixels) {
  const std::lock_guard lock(_mutex);
  if (_spare.size() < kWaitingBands) _spare.push_back(std::move(pixels));
}

bool PictureBands::IsDone() const {
  const std::lock_guard lock(_mutex);
  return IsDoneLocked();
}

bool PictureBands::IsDoneLocked() const {
  return _isDamaged || (_decodedRows == _size.height && _waiting.empty());
}

std::optional<Mipmaps> PictureBands::TakeResult() {
  const std::lock_guard lock(_mutex);
  if (_isDamaged) return std::nullopt;
  // Moves the result out, so it is there for one call only.
  return std::move(_result);
}

}  // namespace meridian
