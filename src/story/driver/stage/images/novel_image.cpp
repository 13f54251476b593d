#include "story/driver/stage/images/novel_image.h"

namespace meridian::story {

void INovelImage::SetParent(Ref<GameObject> parent) {
  const Vec3 position = Object().GetLocalPosition();
  Object().SetParent(parent);
  Object().SetLocalPosition(position);
}

void INovelImage::Clear() {
  Hide();
  Object().Destroy();
}

void INovelImage::SetColorProperty(ColorProperty property) {
  if (!_enableColorConversion) {
    property.MonochromeRatio = 0;
    property.SaturationFlag = false;
  }
  SetColorPropertyInner(property);
}

}  // namespace meridian::story
