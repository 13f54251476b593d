#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/routine.h"
#include "resources/package_catalogue.h"

namespace meridian {

class DownloadStatus;
class InstallQueue;

/// The run's one package manager. It holds the manifests, and a pool of bound packages that
/// outlives scenes.
class ResourceDataManager {
 public:
  using Requests = std::vector<PackageDataRequest>;

  static ResourceDataManager& Instance();

  /// Installs and binds the packages, fetching the manifests first if need be. `progress` hears
  /// the percentage. When it answers false, the player has been shown a notice that leads to the
  /// title. The load ends with the routine that awaits it.
  Task<bool> LoadPackage(Requests requests, Callback<float> progress = {});
  /// Refetches the manifests. False as for `LoadPackage`.
  Task<bool> UpdateManifestData();
  /// The bytes that loading would download, by the manifests already fetched.
  std::int64_t DownloadPackageSize(Requests requests) const;

  /// Forgets the manifests and the pool, and returns the sounds to the shipped ones.
  void ClearManifestData();
  void DeleteExpiredPartitions();
  /// Throws when a file cannot be deleted.
  void DeleteAllResource();

  /// Later loads of the code `key` take this binder and download nothing.
  void SaveBinderCache(const std::string& key, std::shared_ptr<BaseBinder> binder);
  std::shared_ptr<BaseBinder> GetBinderCache(const std::string& key) const;
  /// Releases every pooled binder but those of the given keys.
  void RemoveBinderCache(const std::vector<std::string>& noDeleteKey);
  void ResetBinderCache() { RemoveBinderCache({}); }

 private:
  bool SetUp(PackageDataRequest& request) const;
  /// Gives pooled binders to their requests, and answers the other requests.
  Requests UseCache(Requests requests) const;
  Task<bool> InstallPackage(PackageDataRequest request, InstallQueue* queue,
                            DownloadStatus* status);

  std::map<std::string, Manifest> _manifests;
  std::map<std::string, std::shared_ptr<BaseBinder>> _binderCachePool;
};

/// `if (!co_await LoadPackage({_cards, _voices})) co_return;`
inline Task<bool> LoadPackage(ResourceDataManager::Requests requests,
                              Callback<float> progress = {}) {
  return ResourceDataManager::Instance().LoadPackage(std::move(requests), std::move(progress));
}

}  // namespace meridian
