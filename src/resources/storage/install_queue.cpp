/*
 * Holds a load's missing partitions in order and chains the transfers of the first four, each to
 * begin after the one before it.
 */
#include "resources/storage/install_queue.h"

namespace meridian {
namespace {

/// Also the most partitions that can arrive, and be bound, within one frame.
constexpr std::size_t kLineLength = 4;

}  // namespace

void InstallQueue::Add(const Manifest& manifest) {
  const BaseInstaller& installer = BaseInstaller::For(manifest.filesystem);
  for (const Partition& partition : manifest.partitions) {
    if (partition.isExpired || installer.ExistsCache(partition)) continue;
    _entries.push_back({&installer, partition});
  }
}

bool InstallQueue::IsNext(const Partition& partition) const {
  if (_entries.empty()) return false;
  const Partition& next = _entries.front().partition;
  return next.code == partition.code && next.number == partition.number;
}

// Needs a queue that is not empty, as `IsNext` has confirmed. `next` holds the download while
// `Install` finds it through `Begin` and awaits it.
Task<bool> InstallQueue::InstallNext(DownloadStatus* status) {
  LineUp();
  const Entry next = std::move(_entries.front());
  _entries.pop_front();
  co_return co_await next.installer->Install(next.partition, status);
}

void InstallQueue::Drop(const std::string& packageCode) {
  std::erase_if(_entries, [&](const Entry& entry) { return entry.partition.code == packageCode; });
}

void InstallQueue::LineUp() {
  const PartitionDownload* previous = nullptr;
  for (std::size_t i = 0; i < std::min(kLineLength, _entries.size()); ++i) {
    Entry& entry = _entries[i];
    if (!entry.download) entry.download = entry.installer->Begin(entry.partition, previous);
    // A null download, as when the archive has arrived meanwhile, is passed over: if entry 1 has
    // none, entry 2 waits for entry 0.
    if (entry.download) previous = entry.download.get();
  }
}

}  // namespace meridian
