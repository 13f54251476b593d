#include "resources/storage/installers.h"

#include <map>

#include "foundation/log.h"
#include "platform/io/http.h"
#include "platform/scene/engine.h"
#include "resources/storage/download_history.h"
#include "resources/storage/local_cache.h"

namespace meridian {
namespace {

constexpr double kProgressSeconds = 0.2;

/// Who is writing each archive now. An entry whose owner is gone is free.
struct RunningInstalls {
  std::map<std::filesystem::path, Owner> byFile;
};

/// The end is noticed in its own frame; only the progress is sampled more slowly.
Task<bool> Transfer(std::string url, std::filesystem::path dst, DownloadStatus* status) {
  Lifetime waiting;
  std::optional<HttpResponse> answer;
  const HttpTransfer transfer = Service<HttpClient>().Send(
      {.url = url, .saveTo = dst}, {waiting, [&](const HttpResponse& done) { answer = done; }});
  while (!answer) {
    status->MakeProgress(transfer.GetReceivedBytes());
    const double nextSample = Time::Now() + kProgressSeconds;
    co_await Until([&] { return answer || Time::HasReached(nextSample); });
  }
  if (!answer->IsOk()) {
    LogError("ArchiveInstaller: Error: {}", answer->Describe());
    co_return false;
  }
  status->Commit(transfer.GetReceivedBytes());
  LogInfo("Download Done. {}", url);
  co_return true;
}

class ArchiveInstaller : public BaseInstaller {
 public:
  Task<bool> Install(Partition partition, DownloadStatus* status) const override {
    const std::filesystem::path dst = ArchiveCache::DstPath(partition);
    Owner& writer = Service<RunningInstalls>().byFile[dst];
    co_await While([&] { return writer.IsAlive(); });
    if (ExistsCache(partition)) {
      // Another load has fetched it since this one counted it.
      status->Commit(partition.size);
      co_return true;
    }

    const Lifetime writing;
    writer = writing;
    std::error_code ignored;
    std::filesystem::remove(dst, ignored);
    if (!co_await Transfer(partition.url, dst, status)) co_return false;
    DownloadHistoryManager::Save(ArchiveCache::CacheKey(partition), partition.version);
    co_return true;
  }

  bool ExistsCache(const Partition& partition) const override {
    return DownloadHistoryManager::Exists(ArchiveCache::CacheKey(partition), partition.version,
                                          ArchiveCache::DstPath(partition));
  }
};

/// Has nothing to do: the binder fetches each file when it is read.
class DirectoryInstaller : public BaseInstaller {
 public:
  Task<bool> Install(Partition, DownloadStatus*) const override { co_return true; }
  bool ExistsCache(const Partition&) const override { return true; }
};

}  // namespace

const BaseInstaller& BaseInstaller::For(FileSystemType filesystem) {
  static const ArchiveInstaller kArchiveInstaller{};
  static const DirectoryInstaller kDirectoryInstaller{};
  if (filesystem == FileSystemType::Directory) return kDirectoryInstaller;
  return kArchiveInstaller;
}

}  // namespace meridian
