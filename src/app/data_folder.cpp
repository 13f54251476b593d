#include "app/data_folder.h"

#include <fmt/format.h>

#include <csignal>

#include "platform/scene/preferences.h"
#include "resources/storage/local_cache.h"

namespace meridian {

DataFolder::DataFolder(const std::filesystem::path& path) {
  MakeNewFilesPrivate();
  std::string error;
  const FolderLock::Outcome outcome = _lock.Take(path, &error);
  if (outcome == FolderLock::Outcome::HeldElsewhere) {
    throw FolderInUse(fmt::format(
        "Meridian is already open on the data folder {}.\nPlay in that window, or give another "
        "--data-dir.",
        path.string()));
  }
  // Past a limit on the size of files, a write then fails as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  // A game that could not keep its device id would make a new account at every launch.
  const std::filesystem::path preferences = path / Preferences::kFileName;
  if (outcome == FolderLock::Outcome::Taken && RestrictToOwner(path, _lock, &error)) {
    RemoveUnfinishedWrites(path);
    RemoveUnfinishedDownloads(path);
    if (CanWriteIn(path, &error) && (!FileExists(preferences) || ReadFile(preferences, &error))) {
      return;
    }
  }
  throw std::runtime_error(
      "Meridian cannot use its data folder. " + error +
      ".\nFree some space, check the permissions, or give another --data-dir.");
}

}  // namespace meridian
