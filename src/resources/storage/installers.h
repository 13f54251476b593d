#pragma once

#include <memory>

#include "platform/scene/routine.h"
#include "resources/download_status.h"
#include "resources/manifest.h"

namespace meridian {

/// The transfer of one partition. It is cancelled once nobody holds it.
struct PartitionDownload;

/// Brings partitions onto the device. Installers have no state; `For` gives the shared ones.
class BaseInstaller {
 public:
  static const BaseInstaller& For(FileSystemType filesystem);
  virtual ~BaseInstaller() = default;

  /// Answers whether the partition is now installed; a failure is logged. `status` must outlive
  /// the routine, whose end also ends the transfer.
  virtual Task<bool> Install(Partition partition, DownloadStatus* status) const = 0;
  /// Lets the transfer that `Install` will await begin once `after`, if any, has ended. Null when
  /// there is nothing to begin now.
  virtual std::shared_ptr<PartitionDownload> Begin(const Partition& partition,
                                                   const PartitionDownload* after) const = 0;
  virtual bool ExistsCache(const Partition& partition) const = 0;
};

}  // namespace meridian
