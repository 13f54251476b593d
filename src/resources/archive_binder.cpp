#include "foundation/log.h"
#include "platform/io/archive.h"
#include "resources/binders.h"
#include "resources/storage/background_read.h"
#include "resources/storage/local_cache.h"

namespace meridian {

std::optional<std::string> ArchiveFileSystem::Read(std::string_view path, FilePart part) const {
  for (const auto& archive : archives) {
    if (auto bytes = archive->Read(path, part)) return bytes;
  }
  return {};
}

bool ArchiveBinder::Bind(const Partition& partition) {
  const std::filesystem::path file = ArchiveCache::DstPath(partition);
  if (Bind(file)) return true;
  // Left in place it would count as installed, and fail every load from now on.
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  return false;
}

bool ArchiveBinder::Bind(const std::filesystem::path& file) {
  auto archive = Archive::Open(file);
  if (!archive) {
    LogWarning("Failed to bind archive.");
    return false;
  }
  _files.archives.push_back(std::move(archive));
  return true;
}

Task<std::optional<std::string>> ArchiveBinder::LoadByte(std::string path) const {
  return ReadInBackground([files = _files, path] { return files.Read(path); });
}

void ArchiveBinder::Disporse() {
  LogInfo("ArchiveBinder Disporse.");
  _files = {};
}

}  // namespace meridian
