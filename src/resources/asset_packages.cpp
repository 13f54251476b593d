#include "foundation/engine/async_loader.h"
#include "resources/resource_data_manager.h"

// Serves `AsyncLoader`: the package name is a package's code, and the asset a file at its top.
namespace meridian {
namespace {

Task<Template> LoadTemplate(std::string packageName, std::string assetName) {
  const PackageDataRequest package(std::move(packageName));
  if (!co_await LoadPackage({package})) co_return Template();
  co_return co_await package.LoadAssetBundle("/" + assetName, assetName);
}

Task<AssetPackages::Bytes> LoadBytes(std::string packageName, std::string assetName) {
  const PackageDataRequest package(std::move(packageName));
  if (!co_await LoadPackage({package})) co_return std::nullopt;
  co_return co_await package.LoadString("/" + assetName);
}

const LaunchHook kServeLoaders(LaunchHook::When::EngineCreated,
                               [] { Service<AssetPackages>() = {LoadTemplate, LoadBytes}; });

}  // namespace
}  // namespace meridian
