/*
 * Turns byte counts into percentages for one listener. `MakeProgress` reports a transfer still
 * under way without storing its bytes, and `Commit` adds them to the total once it ends.
 */
#include "resources/download_status.h"

#include <algorithm>

#include "foundation/log.h"

namespace meridian {

DownloadStatus::DownloadStatus(std::int64_t contentSize, Callback<float> progress)
    : _contentSize(contentSize), _progress(std::move(progress)) {
  _progress(0);
}

void DownloadStatus::MakeProgress(std::int64_t receivedBytes) {
  _status = Status::Busy;
  // `receivedBytes` counts from the start of the running transfer: with 100 of 400 bytes
  // committed, 50 gives 37.5 %.
  const std::int64_t current = _receivedSize + receivedBytes;
  _progress(GetPercentage(current));
  LogInfo("<color=#0000ffff>Download Progress</color>\nProgress: {} %\nRecived Size: {} / {}\n",
          GetPercentage(current), current, _contentSize);
}

void DownloadStatus::Commit(std::int64_t transferredBytes) {
  _receivedSize += transferredBytes;
  // A busy transfer ends as `Complete` even while the total is still below `_contentSize`.
  if (_receivedSize >= _contentSize || _status == Status::Busy) _status = Status::Complete;
  _progress(GetPercentage(_receivedSize));
}

float DownloadStatus::GetPercentage(std::int64_t bytes) const {
  // The divisor is at least 1, so a content size of 0 causes no division by zero.
  return static_cast<float>(bytes) / static_cast<float>(std::max<std::int64_t>(_contentSize, 1)) *
         100;
}

}  // namespace meridian
