#pragma once

#include "platform/scene/component.h"
#include "resources/package_catalogue.h"

namespace meridian::event_top {

struct Banner;

/// Reads the pictures of banners. Its tag is `EventTopImageLoader`.
class ImageLoader : public Component {
 public:
  /// The image is hidden until its picture has been read; the newest call for an image wins.
  void LoadTexture(Ref<Image> image, const event_top::Banner& banner) const;

  /// The screen loads it first: `co_await LoadPackage({_imageLoader->Banner})`.
  PackageTextureBanner Banner;
};

}  // namespace meridian::event_top
