#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/template.h"

namespace meridian {

/// How loaders reach downloaded packages. The resource layer fills it on its `Service`.
struct AssetPackages {
  /// A file's bytes; null when the package has no such file.
  using Bytes = std::optional<std::string>;

  template <typename Asset>
  using Reader = std::function<Task<Asset>(std::string packageName, std::string assetName)>;

  Reader<Template> LoadTemplate;
  Reader<Bytes> LoadBytes;
};

/// A load that its owner starts, polls until `IsLoading` is false, reads, and then destroys.
template <typename T>
class IAsyncLoader : public Component {
 public:
  virtual const std::string& AssetName() const = 0;
  virtual bool IsLoading() const = 0;
  virtual const T& Loaded() const = 0;
  virtual void Load() = 0;
  virtual void DestroySelf() = 0;
};

/// Reads one asset, a `Template` or `AssetPackages::Bytes`, and maps it to a `T`. For an asset that
/// cannot be had, the mapper receives an empty one.
template <typename T>
class AsyncLoader : public IAsyncLoader<T> {
 public:
  template <typename Asset>
  using Mapper = std::function<T(const std::string& assetName, Asset asset)>;

  template <typename Asset>
  static Ref<AsyncLoader> Create(const std::string& packageName, const std::string& assetName,
                                 std::type_identity_t<Mapper<Asset>> mapper) {
    const auto loader =
        GameObject::Create(packageName + "_" + assetName)->AddComponent<AsyncLoader>();
    loader->template Prepare<Asset>(packageName, assetName, std::move(mapper));
    return loader;
  }

  template <typename Asset>
  void Prepare(std::string packageName, std::string assetName,
               std::type_identity_t<Mapper<Asset>> callback) {
    _packageName = std::move(packageName);
    _assetName = std::move(assetName);
    _isLoading = true;
    _mayLoad = false;
    this->StartRoutine(Run<Asset>(std::move(callback)));
  }

  const std::string& PackageName() const { return _packageName; }
  const std::string& AssetName() const final { return _assetName; }
  bool IsLoading() const final { return _isLoading; }
  const T& Loaded() const final { return _loaded; }
  void Load() final { _mayLoad = true; }
  void DestroySelf() final {
    _mayLoad = false;
    this->Object().Destroy();
  }

 private:
  template <typename Asset>
  static const AssetPackages::Reader<Asset>& FindReader() {
    if constexpr (std::same_as<Asset, Template>) {
      return Service<AssetPackages>().LoadTemplate;
    } else {
      return Service<AssetPackages>().LoadBytes;
    }
  }

  template <typename Asset>
  Routine Run(Mapper<Asset> callback) {
    co_await Until([this] { return _mayLoad; });
    Asset asset;
    if (const auto& read = FindReader<Asset>()) asset = co_await read(_packageName, _assetName);
    _isLoading = false;
    _loaded = callback(_assetName, std::move(asset));
  }

  std::string _packageName;
  std::string _assetName;
  T _loaded{};
  bool _mayLoad = false;
  bool _isLoading = false;
};

}  // namespace meridian
