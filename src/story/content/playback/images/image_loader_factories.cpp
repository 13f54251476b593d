/*
 * Loads single pictures out of packages, each with a loader on an object of its own. A factory
 * creates the loader and hands it the request and the cache; only then may `Load` be called, which
 * starts a routine that lets the subclass make the image. Character pictures are instantiated from
 * a template in a bundle, raw ones are created from bytes, and both look in their cache before
 * loading.
 */
#include "story/content/playback/images/image_loader_factories.h"

#include "foundation/log.h"
#include "platform/scene/templates/schema.h"
#include "resources/packed_asset_loader_base.h"
#include "story/driver/stage/images/character_image.h"
#include "story/driver/stage/images/raw_image.h"

namespace meridian::story {
namespace {

/// A load of one picture out of a package, on an object of its own.
class PackageImageLoader : public ImageLoader {
 public:
  const std::string& AssetName() const final { return _assetName; }
  bool IsLoading() const final { return _isLoading; }
  const Ref<INovelImage>& Loaded() const final { return _loaded; }
  void Load() final { StartRoutine(Run()); }
  void DestroySelf() final { Object().Destroy(); }

  void Prepare(PackageDataRequest request, std::string assetName) {
    _request = request;
    _assetName = std::move(assetName);
  }

 protected:
  /// Empty when the picture cannot be had.
  virtual Task<Ref<INovelImage>> MakeImage(PackageDataRequest request) = 0;

 private:
  Routine Run() {
    // No tap can end the wait for a picture, so it must end here whatever the package holds.
    try {
      _loaded = co_await MakeImage(_request);
    } catch (const std::exception& error) {
      LogError("The picture \"{}\" is broken: {}", _assetName, error.what());
    }
    // Reached after success, an empty result and a caught error alike. Once loading is over, an
    // empty `Loaded` is therefore the sign of failure.
    _isLoading = false;
  }

  PackageDataRequest _request;
  std::string _assetName;
  Ref<INovelImage> _loaded;
  // True from the start, so that a loader not yet started is not taken for a finished one.
  bool _isLoading = true;
};

/// Reads a template through the cache of opened bundles.
class CachedTemplateReader : public PackedAssetLoaderBase {
 public:
  Task<Template> Read(PackageDataRequest request, std::string name,
                      std::shared_ptr<AssetBundleCacheController> cache) {
    // Must be set before the package is loaded, because the two cache overrides below use it
    // without a check.
    _cache = std::move(cache);
    co_await LoadPackage(request, name, name);
    co_return _asset;
  }

 private:
  std::shared_ptr<AssetBundle> LoadAssetBundleFromCache(const std::string& path) override {
    return _cache->Fetch(path);
  }
  void SetCache(const std::string& path, std::shared_ptr<AssetBundle> bundle) override {
    _cache->Set(path, std::move(bundle));
  }
  void OnLoadSuccess(const Template& asset) override { _asset = asset; }
  // Nothing to do: the template stays empty, and `Read` returns it that way for its caller to
  // test.
  void OnLoadFailed(Reason) override {}
  void OnFinish() override {}

  std::shared_ptr<AssetBundleCacheController> _cache;
  Template _asset;
};

class CharacterImageLoader : public PackageImageLoader {
 public:
  std::shared_ptr<AssetBundleCacheController> Cache;

 private:
  Task<Ref<INovelImage>> MakeImage(PackageDataRequest request) override {
    // The reader sits on the loader's own object, so `DestroySelf` removes it too.
    const auto reader = Object().AddComponent<CachedTemplateReader>();
    const Template asset = co_await reader->Read(request, AssetName(), Cache);
    if (!asset) co_return {};
    co_return InstantiateCharacterImage2DService::Instantiate(AssetName(), asset);
  }
};

class RawImageLoader : public PackageImageLoader {
 public:
  std::shared_ptr<CacheController> Cache;
  float PreferedHeight = 0;

 private:
  Task<Ref<INovelImage>> MakeImage(PackageDataRequest request) override {
    // The picture's name is the key, so bytes that `AddToCache` stored under that name beforehand
    // spare the load.
    CacheController::File bytes = Cache->Fetch(AssetName());
    if (!bytes) {
      std::optional<std::string> loaded = co_await request.LoadString(AssetName());
      if (!loaded) co_return {};
      // Uses the answer and not the loaded string, which has been moved away. It is a file even
      // when the picture is too big to keep, and the earlier one if the same name was stored
      // during the wait.
      bytes = Cache->Set(AssetName(), std::move(*loaded));
    }
    co_return CreateRawImageFromBytesService::Create(AssetName(), std::move(bytes), PreferedHeight);
  }
};

// The loader comes back prepared but not started, so the factories can still set the cache and the
// height.
template <class Loader>
Ref<Loader> CreateLoader(const PackageDataRequest& request, const std::string& imageName) {
  const auto loader = GameObject::Create("Loader " + imageName)->AddComponent<Loader>();
  loader->Prepare(request, imageName);
  return loader;
}

}  // namespace

MERIDIAN_COMPONENT(CharacterImageLoaderFactory);
MERIDIAN_COMPONENT(RawImageLoaderFactory);

// Package name and height are ignored, since this factory takes its pictures from a single
// package.
Ref<ImageLoader> CharacterImageLoaderFactory::Create(const std::string&,
                                                     const std::string& imageName, float) {
  const auto loader = CreateLoader<CharacterImageLoader>(_packageDataRequest, imageName);
  loader->Cache = _cacheController;
  return loader;
}

void RawImageLoaderFactory::SetPackateDataRequest(const std::string& key,
                                                  PackageDataRequest package) {
  // The first package registered under a key stays; a later one is ignored.
  _packages.try_emplace(key, package);
}

Ref<ImageLoader> RawImageLoaderFactory::Create(const std::string& packageName,
                                               const std::string& imageName, float preferedHeight) {
  const auto package = _packages.find(packageName);
  // An unknown package gives an empty reference and creates no object, so callers must check the
  // result.
  if (package == _packages.end()) return {};
  const auto loader = CreateLoader<RawImageLoader>(package->second, imageName);
  loader->Cache = _cacheController;
  loader->PreferedHeight = preferedHeight;
  return loader;
}

void RawImageLoaderFactory::AddToCache(const std::string& key, std::string bytes) {
  // Bytes stored in advance never push out other pictures. The answer can be ignored, as a picture
  // that found no room is loaded when it is asked for.
  _cacheController->TrySet(key, std::move(bytes));
}

}  // namespace meridian::story
