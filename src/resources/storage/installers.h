#pragma once

#include "platform/scene/routine.h"
#include "resources/download_status.h"
#include "resources/manifest.h"

namespace meridian {

/// Brings partitions onto the device. Installers have no state; `For` gives the shared ones.
class BaseInstaller {
 public:
  static const BaseInstaller& For(FileSystemType filesystem);
  virtual ~BaseInstaller() = default;

  /// Answers whether the partition is now installed; a failure is logged. `status` must outlive
  /// the routine, whose end also ends the transfer.
  virtual Task<bool> Install(Partition partition, DownloadStatus* status) const = 0;
  virtual bool ExistsCache(const Partition& partition) const = 0;
};

}  // namespace meridian
