/*
 * Brings archive partitions onto the device by HTTP and treats directory partitions as already
 * there. `Begin` starts a transfer or joins one held for the same file, and `Install` awaits it
 * and reports to the status. Loads find each other's transfers through a shared map of weak
 * pointers, so the map itself keeps none alive. A success is recorded in the download history,
 * which `ExistsCache` checks later.
 */
#include "resources/storage/installers.h"

#include <map>

#include "foundation/log.h"
#include "platform/io/http.h"
#include "platform/scene/engine.h"
#include "resources/storage/download_history.h"
#include "resources/storage/local_cache.h"

namespace meridian {

// `answer` stays empty while the transfer runs, and `version` tells another load whether it may
// join.
struct PartitionDownload {
  std::string version;
  HttpTransfer transfer;
  std::optional<HttpResponse> answer;
  Lifetime lifetime;
};

namespace {

constexpr double kProgressSeconds = 0.2;

/// The downloads that some load holds, so that no two write one archive.
struct RunningInstalls {
  std::map<std::filesystem::path, std::weak_ptr<PartitionDownload>> byFile;
};

std::weak_ptr<PartitionDownload>& FindDownload(const Partition& partition) {
  return Service<RunningInstalls>().byFile[ArchiveCache::DstPath(partition)];
}

std::shared_ptr<PartitionDownload> StartDownload(const Partition& partition,
                                                 const HttpTransfer& after) {
  const std::filesystem::path dst = ArchiveCache::DstPath(partition);
  std::error_code ignored;
  std::filesystem::remove(dst, ignored);
  const auto download = std::make_shared<PartitionDownload>();
  // Holds a plain pointer, so the callback does not keep the download alive; it is sent along with
  // the download's own `lifetime`.
  const auto onDone = [self = download.get(), partition](const HttpResponse& answer) {
    self->answer = answer;
    if (!answer.IsOk()) return;
    DownloadHistoryManager::SaveAtEndOfFrame(ArchiveCache::CacheKey(partition), partition.version);
  };
  download->version = partition.version;
  HttpRequest request{.url = partition.url, .saveTo = dst, .expectedSha256 = partition.sha256};
  // With a size of 0 or less no size is expected, and `ExistsCache` skips its size check then too.
  if (partition.size > 0) request.expectedSize = partition.size;
  download->transfer =
      Service<HttpClient>().Send(std::move(request), {download->lifetime, onDone}, after);
  FindDownload(partition) = download;
  return download;
}

/// The end is noticed in its own frame; only the progress is sampled more slowly.
Task<bool> AwaitDownload(std::shared_ptr<PartitionDownload> download, DownloadStatus* status) {
  while (!download->answer) {
    status->MakeProgress(download->transfer.GetReceivedBytes());
    const double nextSample = Time::Now() + kProgressSeconds;
    co_await Until([&] { return download->answer || Time::HasReached(nextSample); });
  }
  if (!download->answer->IsOk()) {
    LogError("ArchiveInstaller: Error: {}", download->answer->Describe());
    // Lets `ResourceDataManager` show the storage notice instead of the network one.
    if (download->answer->isWriteError) status->MarkWriteError();
    co_return false;
  }
  status->Commit(download->transfer.GetReceivedBytes());
  LogInfo("Download Done. {}", download->answer->url);
  co_return true;
}

class ArchiveInstaller : public BaseInstaller {
 public:
  Task<bool> Install(Partition partition, DownloadStatus* status) const override {
    // `Begin` answers null either because the archive is installed, which ends the loop, or
    // because another version is still being written to the same file, and then the next frame
    // tries again.
    for (;; co_await NextFrame()) {
      if (const auto download = Begin(partition, nullptr)) {
        co_return co_await AwaitDownload(download, status);
      }
      if (!ExistsCache(partition)) continue;
      // Another load has fetched it since this one counted it.
      status->Commit(partition.size);
      co_return true;
    }
  }

  std::shared_ptr<PartitionDownload> Begin(const Partition& partition,
                                           const PartitionDownload* after) const override {
    // A download of the same version is joined even if it has already ended, and its answer then
    // counts for this load too. One of another version blocks the file until it has an answer.
    const auto other = FindDownload(partition).lock();
    if (other && other->version == partition.version) return other;
    const bool isFileBusy = other && !other->answer;
    if (isFileBusy || ExistsCache(partition)) return nullptr;
    return StartDownload(partition, after ? after->transfer : HttpTransfer());
  }

  /// An archive whose size is not that of the manifest is not the one that was installed.
  bool ExistsCache(const Partition& partition) const override {
    const std::filesystem::path file = ArchiveCache::DstPath(partition);
    std::error_code error;
    // On an error `file_size` gives the largest `uintmax_t`, which no positive size equals, so the
    // archive counts as missing.
    return DownloadHistoryManager::Exists(ArchiveCache::CacheKey(partition), partition.version,
                                          file) &&
           (partition.size <= 0 ||
            std::filesystem::file_size(file, error) == static_cast<uintmax_t>(partition.size));
  }
};

/// Has nothing to do: the binder fetches each file when it is read.
class DirectoryInstaller : public BaseInstaller {
 public:
  Task<bool> Install(Partition, DownloadStatus*) const override { co_return true; }
  std::shared_ptr<PartitionDownload> Begin(const Partition&,
                                           const PartitionDownload*) const override {
    return nullptr;
  }
  // Always true, so `InstallQueue::Add` passes these partitions over.
  bool ExistsCache(const Partition&) const override { return true; }
};

}  // namespace

const BaseInstaller& BaseInstaller::For(FileSystemType filesystem) {
  static const ArchiveInstaller kArchiveInstaller{};
  static const DirectoryInstaller kDirectoryInstaller{};
  // Any other kind is installed as an archive.
  if (filesystem == FileSystemType::Directory) return kDirectoryInstaller;
  return kArchiveInstaller;
}

}  // namespace meridian
