#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "resources/asset_bundle.h"
#include "resources/package_data_request.h"

namespace meridian {

/// Loads one template out of a bundle in a package and tells its subclass how that went.
class PackedAssetLoaderBase : public Component {
 public:
  enum class Reason { CanNotLoadPackage, CanNotCreateAssetBundle, CanNotLoadAsset };

  virtual bool IsLoading() const { return _isLoading; }

 protected:
  /// Start it on this component. It ends in `OnLoadSuccess` or `OnLoadFailed`, then `OnFinish`.
  Routine LoadPackage(PackageDataRequest dataRequest, std::string path, std::string assetName);
  void OnFinishByError(Reason reason);

  /// A subclass that keeps bundles overrides both of these.
  virtual std::shared_ptr<AssetBundle> LoadAssetBundleFromCache(const std::string& path);
  virtual void SetCache(const std::string& path, std::shared_ptr<AssetBundle> bundle);

  virtual void OnLoadSuccess(const Template& asset) = 0;
  virtual void OnLoadFailed(Reason reason) = 0;
  virtual void OnFinish() = 0;

 private:
  void Finish();

  bool _isLoading = false;
  Subscription _recovery;
};

}  // namespace meridian
