#pragma once

#include <filesystem>
#include <stdexcept>

#include "foundation/files.h"

namespace meridian {

/// Another game has the data folder open.
class FolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The folder of saves and downloads. One game at a time uses it, and only its user may enter it:
/// from the launch on, each file in it is 0600 and each folder 0700.
class DataFolder {
 public:
  /// Throws FolderInUse, having changed nothing, when another game holds it, and
  /// std::runtime_error, with a sentence for the player, when it cannot be used.
  explicit DataFolder(const std::filesystem::path& path);

 private:
  FolderLock _lock;
};

}  // namespace meridian
