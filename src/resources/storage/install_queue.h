#pragma once

#include <deque>
#include <memory>

#include "resources/storage/installers.h"

namespace meridian {

/// The partitions that one load has to download, in its order. The next few wait in line on the
/// network's own thread, so that each begins when the last one ends and not a frame later.
class InstallQueue {
 public:
  /// Adds what is missing of the package.
  void Add(const Manifest& manifest);
  /// Whether the partition was missing, and its turn has come.
  bool IsNext(const Partition& partition) const;
  /// As `BaseInstaller::Install`.
  Task<bool> InstallNext(DownloadStatus* status);
  void Drop(const std::string& packageCode);

 private:
  struct Entry {
    const BaseInstaller* installer;
    Partition partition;
    std::shared_ptr<PartitionDownload> download = {};
  };

  void LineUp();

  std::deque<Entry> _entries;
};

}  // namespace meridian
