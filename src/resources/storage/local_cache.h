#pragma once

#include <filesystem>
#include <string>

#include "resources/manifest.h"

// Where downloads are kept. Every name is a hash or a number, so no text from the server can lead
// out of the install folder.
namespace meridian {

std::filesystem::path GetInstallDir();
std::filesystem::path GetInstallDir(const std::filesystem::path& dataDir);

/// Removes what downloads of a game that was killed had begun: a download is never resumed, and
/// one that the next runs no longer need would otherwise stay on the disk for good. For a launch,
/// before any download begins.
void RemoveUnfinishedDownloads(const std::filesystem::path& dataDir);

/// Of "pak" and "ab" packages.
namespace ArchiveCache {
std::filesystem::path DstPath(const Partition& partition);
std::string CacheKey(const Partition& partition);
}  // namespace ArchiveCache

/// Of "dir" packages.
namespace DirectoryCache {
std::filesystem::path DstPath(const Partition& partition);
/// The file lies beside the partition's folder, not in it.
std::filesystem::path FilePath(const Partition& partition, const std::string& filename);
std::string CacheKey(const Partition& partition, const std::string& filename);
}  // namespace DirectoryCache

}  // namespace meridian
