/*
 * Works out where each partition lies on the device and under which key its download is recorded,
 * and clears away part files. The paths and keys must stay as they are, or earlier installs are no
 * longer found.
 */
#include "resources/storage/local_cache.h"

#include <fmt/core.h>

#include <vector>

#include "foundation/crypto.h"
#include "platform/io/http_message.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

// Names the folder in which earlier installs are found, so it must never change.
constexpr const char* kRootSeed = "7c1e52a9d04b4f68b3a6e19f20d8c475";

std::filesystem::path GetPartitionFolder(const Partition& partition) {
  return GetInstallDir() / Hash::MakeSHA1(partition.code) / std::to_string(partition.number);
}

}  // namespace

std::filesystem::path GetInstallDir() { return GetInstallDir(Engine::Get().GetDataDir()); }

std::filesystem::path GetInstallDir(const std::filesystem::path& dataDir) {
  return dataDir / Hash::MakeSHA1(kRootSeed);
}

void RemoveUnfinishedDownloads(const std::filesystem::path& dataDir) {
  namespace fs = std::filesystem;
  std::error_code code, ignored;
  fs::recursive_directory_iterator entry(GetInstallDir(dataDir),
                                         fs::directory_options::skip_permission_denied, code);
  // Collected first and removed after the walk, since deleting during it could disturb the
  // iterator. A missing install folder sets `code`, and the loop does not run.
  std::vector<fs::path> parts;
  for (; !code && entry != fs::end(entry); entry.increment(code)) {
    if (entry->path().extension() == kPartSuffix && entry->is_regular_file(ignored)) {
      parts.push_back(entry->path());
    }
  }
  for (const fs::path& part : parts) fs::remove(part, ignored);
}

std::filesystem::path ArchiveCache::DstPath(const Partition& partition) {
  // "files/a.pak" gives "a.pak". Without a slash `rfind` gives npos, which plus 1 wraps to 0 and
  // keeps the whole text.
  const std::string fileName = partition.url.substr(partition.url.rfind('/') + 1);
  return GetPartitionFolder(partition) / Hash::MakeSHA1(fileName);
}

std::string ArchiveCache::CacheKey(const Partition& partition) {
  return fmt::format("PAK_CACHE_{}_{}_{}", partition.code, partition.number, partition.version);
}

std::filesystem::path DirectoryCache::DstPath(const Partition& partition) {
  return GetPartitionFolder(partition);
}

std::filesystem::path DirectoryCache::FilePath(const Partition& partition,
                                               const std::string& filename) {
  // `concat` adds no separator: a folder "3" and a hash "ab12" give "3ab12".
  return DstPath(partition).concat(Hash::MakeSHA1(filename));
}

// Holds no version, unlike an archive's key, so one file keeps the same key through its versions.
std::string DirectoryCache::CacheKey(const Partition& partition, const std::string& filename) {
  return fmt::format("DIRECTORY_CACHE_{}_{}_{}", partition.code, partition.number, filename);
}

}  // namespace meridian
