#include "resources/packed_asset_loader_base.h"

#include "platform/scene/world.h"

namespace meridian {

Routine PackedAssetLoaderBase::LoadPackage(PackageDataRequest dataRequest, std::string path,
                                           std::string assetName) {
  _isLoading = true;
  // Whoever waits for this loader must not go on waiting past the scene.
  _recovery.Dispose();
  _recovery = World::Get().OnSceneUnloaded.AddListener(
      this, [this](const std::string&) { _isLoading = false; });

  std::shared_ptr<AssetBundle> bundle = LoadAssetBundleFromCache(path);
  if (!bundle) {
    auto opened = co_await dataRequest.LoadBundle(path);
    if (!opened) co_return OnFinishByError(Reason::CanNotLoadPackage);
    bundle = std::move(*opened);
  }
  // Even from the cache the answer never comes inside the call that starts the load.
  co_await NextFrame();
  const Template asset = bundle ? bundle->LoadAsset(assetName) : Template();
  if (!asset) co_return OnFinishByError(Reason::CanNotLoadAsset);

  SetCache(path, bundle);
  if (!RunGuarded([&] { OnLoadSuccess(asset); })) OnLoadFailed(Reason::CanNotLoadAsset);
  Finish();
}

void PackedAssetLoaderBase::OnFinishByError(Reason reason) {
  OnLoadFailed(reason);
  Finish();
}

std::shared_ptr<AssetBundle> PackedAssetLoaderBase::LoadAssetBundleFromCache(const std::string&) {
  return nullptr;
}

void PackedAssetLoaderBase::SetCache(const std::string&, std::shared_ptr<AssetBundle>) {}

void PackedAssetLoaderBase::Finish() {
  OnFinish();
  _recovery.Dispose();
  _isLoading = false;
}

}  // namespace meridian
