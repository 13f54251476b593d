/*
 * Puts a banner's packaged picture on an image, by a path built from the banner's code.
 */
#include "scenes/home/event_top/event_top_image_loader.h"

#include "foundation/text/format.h"
#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "scenes/home/event_top/event_top_banner.h"
#include "ui/pictures.h"

namespace meridian::event_top {

using EventTopImageLoader = ImageLoader;
MERIDIAN_COMPONENT(EventTopImageLoader);

void ImageLoader::LoadTexture(Ref<Image> image, const event_top::Banner& banner) const {
  // In this class `Banner` names the texture package, not the struct; the code `a1` asks for
  // `/banner/a1_0.png`.
  LoadPicture(image, Banner, Format("/banner/{0}_0.png", banner.Code));
}

}  // namespace meridian::event_top
