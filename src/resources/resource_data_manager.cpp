/*
 * Turns package requests into installed and bound packages. A load sets each request up from the
 * manifests, gives it a pooled binder if there is one, and queues the missing partitions of the
 * rest, which are then installed and bound package by package. Copies of a request share their
 * state, so a binder set here reaches the caller. A package whose partitions have all been bound
 * joins the pool, and later loads of its code skip the download until the pool lets it go.
 */
#include "resources/resource_data_manager.h"

#include <algorithm>

#include "foundation/files.h"
#include "foundation/log.h"
#include "platform/scene/engine.h"
#include "resources/download_status.h"
#include "resources/manifest_fetch.h"
#include "resources/resource_notices.h"
#include "resources/storage/install_queue.h"
#include "resources/storage/local_cache.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian {
namespace {

// Expired and already installed partitions add nothing: sizes of 100 missing, 50 expired and 30
// installed give 100.
std::int64_t SumMissingBytes(const ResourceDataManager::Requests& requests) {
  std::int64_t sum = 0;
  for (const PackageDataRequest& request : requests) {
    const Manifest& manifest = request.GetManifest();
    if (manifest.filesystem != FileSystemType::PAK) continue;
    const BaseInstaller& installer = BaseInstaller::For(manifest.filesystem);
    for (const Partition& partition : manifest.partitions) {
      if (!partition.isExpired && !installer.ExistsCache(partition)) sum += partition.size;
    }
  }
  return sum;
}

void DeleteArchive(const Partition& partition) {
  const std::filesystem::path file = ArchiveCache::DstPath(partition);
  if (!FileExists(file)) return;
  LogInfo("Deleting an expired partition's file: {}", file.string());
  std::error_code error;
  // The overload with an error code keeps a failed delete from throwing, so the remaining
  // partitions are still handled.
  std::filesystem::remove(file, error);
  if (error) LogError("Cannot delete an expired partition: {}", error.message());
}

void ReportFailure(bool isWriteError = false) {
  LogError("ResourceDataManager Error!");
  const ResourceNotices& notices = Service<ResourceNotices>();
  (isWriteError ? notices.ShowStorageErrorNotice : notices.ShowUncachedNetworkErrorNotice)();
}

}  // namespace

ResourceDataManager& ResourceDataManager::Instance() { return Service<ResourceDataManager>(); }

Task<bool> ResourceDataManager::LoadPackage(Requests requests, Callback<float> progress) {
  if (_manifests.empty() && !co_await UpdateManifestData()) co_return false;
  // One unknown code ends the load before any package is downloaded.
  for (PackageDataRequest& request : requests) {
    if (SetUp(request)) continue;
    ReportFailure();
    co_return false;
  }
  // Must follow `SetUp`, which gives each request a new binder and would replace the pooled one.
  requests = UseCache(std::move(requests));
  if (requests.empty()) co_return true;

  DownloadStatus status(SumMissingBytes(requests), progress);
  InstallQueue queue;
  // All packages are queued before the first install, so a package's first download can line up
  // behind the last one of the package before it.
  for (const PackageDataRequest& request : requests) queue.Add(request.GetManifest());
  bool isWhole = true;
  // A failure does not stop the other packages, but only the first one shows a notice.
  for (const PackageDataRequest& request : requests) {
    const bool isInstalled = co_await InstallPackage(request, &queue, &status);
    // After a failure the package's leftover entries would stay in front, and `IsNext` would
    // answer false for the partitions of the packages behind them.
    queue.Drop(request.Code());
    if (isWhole && !isInstalled) ReportFailure(status.HasWriteError());
    isWhole = isWhole && isInstalled;
  }
  co_return isWhole;
}

Task<bool> ResourceDataManager::UpdateManifestData() {
  // Cleared first, so that after a failed fetch the next load tries again.
  _manifests.clear();
  auto manifests = co_await FetchManifests();
  if (!manifests) co_return false;
  _manifests = std::move(*manifests);
  co_return true;
}

// Codes that the manifests lack count as nothing, so the answer is 0 before the first fetch.
// Setting up also changes the caller's requests, which share their state with these copies.
std::int64_t ResourceDataManager::DownloadPackageSize(Requests requests) const {
  Requests known;
  for (PackageDataRequest& request : requests) {
    if (SetUp(request)) known.push_back(request);
  }
  return SumMissingBytes(known);
}

void ResourceDataManager::ClearManifestData() {
  MixerSoundSubSystem& sound = GetSound();
  sound.Stop(SoundChannelKind::Bgm);
  sound.Stop(SoundChannelKind::Se);
  sound.RemoveAllCueSheet();
  for (const char* name : {"BUILDIN_SE", "BUILDIN_BGM"}) {
    sound.RemoveCueSheet(name);
    sound.AddCueSheet(name);
  }
  // With no manifests left, the next `LoadPackage` fetches them again.
  _manifests.clear();
  ResetBinderCache();
}

void ResourceDataManager::DeleteExpiredPartitions() {
  bool anyExpired = false;
  for (const auto& [code, manifest] : _manifests) {
    if (manifest.filesystem != FileSystemType::PAK) continue;
    for (const Partition& partition : manifest.partitions) {
      if (!partition.isExpired) continue;
      anyExpired = true;
      DeleteArchive(partition);
    }
  }
  // One expired partition is enough to empty the pool but for these two packages, even if its file
  // was already gone.
  if (anyExpired) RemoveBinderCache({PackageBGMBuildin().Code(), PackageSEBuildin().Code()});
}

void ResourceDataManager::DeleteAllResource() {
  // The binders are released before the files go. The download records stay, but `ExistsCache`
  // also wants the file, so the packages count as missing afterwards.
  ResetBinderCache();
  std::filesystem::remove_all(GetInstallDir());
  std::filesystem::create_directories(GetInstallDir());
}

void ResourceDataManager::SaveBinderCache(const std::string& key,
                                          std::shared_ptr<BaseBinder> binder) {
  _binderCachePool[key] = std::move(binder);
}

std::shared_ptr<BaseBinder> ResourceDataManager::GetBinderCache(const std::string& key) const {
  return GetOption(_binderCachePool, key).GetOrElse(std::shared_ptr<BaseBinder>());
}

void ResourceDataManager::RemoveBinderCache(const std::vector<std::string>& noDeleteKey) {
  std::erase_if(_binderCachePool, [&](const auto& entry) {
    const auto& [key, binder] = entry;
    if (std::ranges::count(noDeleteKey, key) > 0) return false;
    // Requests may share this binder, and for them it is released too.
    if (binder) binder->Disporse();
    return true;
  });
}

bool ResourceDataManager::SetUp(PackageDataRequest& request) const {
  const auto found = _manifests.find(request.Code());
  if (found == _manifests.end()) {
    LogWarning("The manifest has no package {}", request.Code());
    return false;
  }
  request.Setup(found->second);
  return true;
}

ResourceDataManager::Requests ResourceDataManager::UseCache(Requests requests) const {
  Requests unpooled;
  for (PackageDataRequest& request : requests) {
    // A null binder in the pool counts as no entry, and its request is installed as usual.
    if (auto binder = GetBinderCache(request.Code())) {
      request.SetBinder(std::move(binder));
    } else {
      unpooled.push_back(request);
    }
  }
  return unpooled;
}

Task<bool> ResourceDataManager::InstallPackage(PackageDataRequest request, InstallQueue* queue,
                                               DownloadStatus* status) {
  // Copies, since another load of this request may set it up anew while this one waits.
  const Manifest manifest = request.GetManifest();
  const std::shared_ptr<BaseBinder> binder = request.GetBinder();
  const BaseInstaller& installer = BaseInstaller::For(manifest.filesystem);

  for (const Partition& partition : manifest.partitions) {
    if (partition.isExpired) continue;
    const bool wasQueued = queue->IsNext(partition);
    if (wasQueued && !co_await queue->InstallNext(status)) co_return false;
    // It may have been deleted or replaced since the load began.
    const bool isInstalled = installer.ExistsCache(partition);
    if (!isInstalled && !co_await installer.Install(partition, status)) co_return false;
    if (!request.IsAutoBind()) continue;
    if (!binder->Bind(partition)) co_return false;
    // Set again after each bind, because another load may have given the request a new binder
    // during a wait.
    request.SetBinder(binder);
    request.PostRequestCallback();
    // One bind a frame. Downloads keep their own pace, and a pause would idle the network.
    if (!wasQueued) co_await NextFrame();
  }
  if (request.IsAutoBind()) {
    request.SetBinder(binder);
    // Reached only when the partitions that have not expired are all bound, so a half-bound
    // package is not pooled here.
    SaveBinderCache(request.Code(), binder);
  }
  co_return true;
}

}  // namespace meridian
