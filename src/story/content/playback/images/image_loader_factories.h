#pragma once

#include <map>
#include <memory>
#include <string>

#include "resources/package_data_request.h"
#include "story/content/playback/images/caches.h"
#include "story/driver/image_loader_factory.h"

namespace meridian::story {

/// Loads standing figures. Their bundles stay open as long as the factory lasts.
class CharacterImageLoaderFactory : public AbstractImageLoaderFactory {
 public:
  void SetPackateDataRequest(PackageDataRequest package) { _packageDataRequest = package; }
  /// Only the image's name counts.
  Ref<ImageLoader> Create(const std::string& packageName, const std::string& imageName,
                          float preferedHeight) override;
  void Flush() { _cacheController->Flush(); }

 private:
  void OnDestroy() override { Flush(); }

  PackageDataRequest _packageDataRequest;
  std::shared_ptr<AssetBundleCacheController> _cacheController =
      std::make_shared<AssetBundleCacheController>();
};

/// Loads backgrounds and cut-ins, through one cache that is keyed by the image's name.
class RawImageLoaderFactory : public AbstractImageLoaderFactory {
 public:
  static constexpr std::uint64_t kCacheCapacity = 2 * 1024 * 1024;

  /// The first package of a key stays.
  void SetPackateDataRequest(const std::string& key, PackageDataRequest package);
  Ref<ImageLoader> Create(const std::string& packageName, const std::string& imageName,
                          float preferedHeight) override;
  /// Keeps the file if there is room for it.
  void AddToCache(const std::string& key, std::string bytes);

 private:
  std::map<std::string, PackageDataRequest> _packages;
  std::shared_ptr<CacheController> _cacheController =
      std::make_shared<CacheController>(kCacheCapacity);
};

}  // namespace meridian::story
