/*
 * Does the work that stage images share: changing the parent, preparing textures, removal, and
 * filtering a colour state before the subclass applies it.
 */
#include "story/driver/stage/images/novel_image.h"

#include "platform/graphics/render/renderer.h"
#include "platform/scene/engine.h"
#include "story/driver/stage/images/image_renderer.h"

namespace meridian::story {

void INovelImage::SetParent(Ref<GameObject> parent) {
  // Read before the move and written back after it, so the image keeps its place relative to its
  // parent, not to the world.
  const Vec3 position = Object().GetLocalPosition();
  Object().SetParent(parent);
  Object().SetLocalPosition(position);
}

bool INovelImage::Preload() const {
  const auto parts = Object().GetComponentsInChildren<ImageRenderer>(/*includeInactive=*/true);
  // Every part is asked, so that they decode side by side.
  return std::ssize(parts) == std::ranges::count_if(parts, [](const Ref<ImageRenderer>& part) {
           const std::shared_ptr<Texture> texture = part->GetTexture();
           // A part without a picture counts as ready, or the answer could never become true.
           return !texture || Service<Renderer>().Preload(*texture);
         });
}

void INovelImage::Clear() {
  Hide();
  Object().Destroy();
}

void INovelImage::SetColorProperty(ColorProperty property) {
  if (!_enableColorConversion) {
    // `property` is a copy, so the caller's own state keeps its monochrome and saturation.
    property.MonochromeRatio = 0;
    property.SaturationFlag = false;
  }
  SetColorPropertyInner(property);
}

}  // namespace meridian::story
