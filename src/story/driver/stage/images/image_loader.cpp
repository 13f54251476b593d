/*
 * Turns a request for an asset into a stage image. Both loaders give `AsyncImageLoader` the names
 * and a callback that builds the image from what was loaded: raw images from encoded bytes,
 * characters from a template. An empty result gives a null image.
 */
#include "story/driver/stage/images/image_loader.h"

#include "story/driver/stage/images/character_image.h"
#include "story/driver/stage/images/raw_image.h"

namespace meridian::story::direct {

Ref<ImageLoader> RawImageLoader::CreateRequest(const std::string& packageName,
                                               const std::string& imageName,
                                               float preferedHeight) const {
  // The height is captured by value, because the callback may run after this call has returned.
  return AsyncImageLoader::Create<AssetPackages::Bytes>(
      packageName, imageName,
      [preferedHeight](const std::string& name, AssetPackages::Bytes bytes) -> Ref<INovelImage> {
        if (!bytes) return {};
        return CreateRawImageFromBytesService::Create(name, std::move(*bytes), preferedHeight);
      });
}

Ref<ImageLoader> CharacterImageLoader::CreateRequest(const std::string& imageName) const {
  // One name is passed twice, as the package and as the image.
  return AsyncImageLoader::Create<Template>(
      imageName, imageName, [](const std::string& name, Template original) -> Ref<INovelImage> {
        if (!original) return {};
        return InstantiateCharacterImage2DService::Instantiate(name, original);
      });
}

}  // namespace meridian::story::direct
