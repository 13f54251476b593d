#pragma once

#include <string>

#include "foundation/engine/async_loader.h"

namespace meridian::story {

class INovelImage;

using ImageLoader = IAsyncLoader<Ref<INovelImage>>;

/// How the story's content hands pictures to the driver.
class AbstractImageLoaderFactory : public Component {
 public:
  /// A loader that has not begun, or none when the package is unknown. The caller destroys it.
  virtual Ref<ImageLoader> Create(const std::string& packageName, const std::string& imageName,
                                  float preferedHeight) = 0;
};

}  // namespace meridian::story
