#include "foundation/log.h"
#include "platform/io/archive.h"
#include "platform/scene/engine.h"
#include "resources/binders.h"
#include "resources/resource_notices.h"
#include "resources/storage/background_read.h"
#include "resources/storage/local_cache.h"

namespace meridian {

std::optional<std::string> ArchiveFileSystem::Read(std::string_view path, FilePart part) const {
  for (const auto& archive : archives) {
    if (auto bytes = archive->Read(path, part)) return bytes;
  }
  return {};
}

namespace {

/// A downloaded archive whose entry proves damaged would fail the same read at every launch: it
/// goes, so that it counts as not installed and is downloaded again whole, and the player is led
/// back to the title, from which the download begins.
Task<std::optional<std::string>> ReadTellingOfDamage(
    std::function<std::optional<std::string>()> read,
    std::vector<std::shared_ptr<const Archive>> downloaded) {
  auto bytes = co_await ReadInBackground(std::move(read));
  if (bytes) co_return bytes;
  bool isAnyDamaged = false;
  for (const auto& archive : downloaded) {
    if (!archive->IsDamaged()) continue;
    std::error_code error;
    if (!std::filesystem::remove(archive->GetName(), error)) continue;  // Removed already.
    LogError("The downloaded package {} is damaged; it is removed, to be downloaded again",
             archive->GetName());
    isAnyDamaged = true;
  }
  if (isAnyDamaged) Service<ResourceNotices>().ShowCanNotReadResourceNotice();
  co_return bytes;
}

}  // namespace

bool ArchiveBinder::Bind(const Partition& partition) {
  const std::filesystem::path file = ArchiveCache::DstPath(partition);
  if (Bind(file)) {
    _downloaded.push_back(_files.archives.back());
    return true;
  }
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
  return ReadTellingOfDamage([files = _files, path] { return files.Read(path); }, _downloaded);
}

void ArchiveBinder::Disporse() {
  LogInfo("ArchiveBinder Disporse.");
  _files = {};
  _downloaded = {};
}

}  // namespace meridian
