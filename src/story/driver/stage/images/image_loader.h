#pragma once

#include <string>

#include "story/driver/image_loader_factory.h"
#include "story/driver/stage/images/novel_image.h"

namespace meridian::story {

using AsyncImageLoader = AsyncLoader<Ref<INovelImage>>;

// Loaders that find their package by its name, and keep no cache.
namespace direct {

class IImageLoader : public Component {};

class RawImageLoader : public IImageLoader {
 public:
  Ref<ImageLoader> CreateRequest(const std::string& packageName, const std::string& imageName,
                                 float preferedHeight) const;
};

class CharacterImageLoader : public IImageLoader {
 public:
  /// The character is a package of its own.
  Ref<ImageLoader> CreateRequest(const std::string& imageName) const;
};

class ImageLoaderRepository : public Component {
 public:
  template <class T>
  Ref<T> Find() const {
    return GetComponent<T>();
  }
};

}  // namespace direct
}  // namespace meridian::story
