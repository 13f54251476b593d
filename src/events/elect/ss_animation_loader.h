#pragma once

#include "resources/packed_asset_loader_base.h"

namespace meridian::elect_event {

/// Loads one effect animation out of a package's bundle. It has an object to itself.
class SSAnimationLoader : public PackedAssetLoaderBase {
 public:
  enum class Reason2 { Unknown, CanNotLoadPackage, CanNotCreateAssetBundle, CanNotLoadAsset };

  void SetLoadSuccessCallback(Callback<const Template&> callback) {
    _callback = std::move(callback);
  }
  /// It always hears `Unknown`.
  void SetLoadFailedCallback(Callback<Reason2> callback) { _failedCallback = std::move(callback); }
  /// Runs last, after a success or a failure.
  void SetLoadFinishedCallback(Callback<> callback) { _finishedCallback = std::move(callback); }

  Routine LoadAsync(PackageDataRequest dataRequest, std::string path, std::string assetName) {
    return LoadPackage(std::move(dataRequest), std::move(path), std::move(assetName));
  }
  void Dispose() { Object().Destroy(); }

 private:
  void OnLoadSuccess(const Template& asset) override { _callback(asset); }
  void OnLoadFailed(Reason) override { _failedCallback(Reason2::Unknown); }
  void OnFinish() override { _finishedCallback(); }

  Callback<const Template&> _callback;
  Callback<Reason2> _failedCallback;
  Callback<> _finishedCallback;
};

}  // namespace meridian::elect_event
