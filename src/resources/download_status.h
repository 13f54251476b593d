#pragma once

#include <cstdint>

#include "platform/scene/callback.h"

namespace meridian {

/// The running byte count of one package load.
class DownloadStatus {
 public:
  enum class Status { EMPTY, Stop, Busy, Complete, Error };

  /// `progress` hears each new percentage, beginning with 0.
  DownloadStatus(std::int64_t contentSize, Callback<float> progress);

  Status GetStatus() const { return _status; }

  /// The running transfer has come this far.
  void MakeProgress(std::int64_t receivedBytes);
  /// A transfer of this size is complete.
  void Commit(std::int64_t transferredBytes);

  /// A transfer has failed for want of room, not of a network.
  void MarkWriteError() { _hasWriteError = true; }
  bool HasWriteError() const { return _hasWriteError; }

 private:
  float GetPercentage(std::int64_t bytes) const;

  Status _status = Status::EMPTY;
  std::int64_t _contentSize;
  std::int64_t _receivedSize = 0;
  Callback<float> _progress;
  bool _hasWriteError = false;
};

}  // namespace meridian
