/*
 * Turns a symbolic place into a position for an image, given the visible area, the layer's origin
 * and the image's rect. The values that several kinds share are worked out first, and each case
 * then picks or replaces what it needs.
 */
#include "story/driver/stage/images/image_position.h"

#include "foundation/floats.h"

namespace meridian::story {

Vec3 ImagePosition::GetRealPosition(const Rect& screen, Vec2 origin, const Rect& rect) const {
  // Puts the image's lower edge on the area's: -540 for the area and -400 for the rect give -140.
  const float standing = screen.y - rect.y;
  const float baseX = origin.x * screen.width - rect.x;
  // A `_yPosition` of 0 means that none was set. On an area 1080 high, 0.75 gives 270.
  const float baseY = IsZero(_yPosition) ? standing : screen.height * (_yPosition - 0.5f);
  const float halfWidth = rect.width / 2;
  // On a wide screen the area is lowered, and the screen's top edge lies above the area's.
  const float ceiling = std::max(screen.Max().y, screen.height / 2);

  switch (_kind) {
    case Kind::Absolute:
      return {_position.x - rect.x, standing + _position.y, 0};
    case Kind::RightOfOutside:
      // Half a width past the edge leaves the image just out of view.
      return {screen.Max().x + halfWidth, baseY, 0};
    case Kind::LeftOfOutside:
      return {screen.x - halfWidth, baseY, 0};
    case Kind::BeneathTheBase:
      return {baseX, screen.y - rect.Max().y, 0};
    case Kind::AboveTheCeiling:
      return {baseX, ceiling - rect.y, 0};
    case Kind::RightFit:
      return {screen.Max().x - halfWidth, baseY, 0};
    case Kind::LeftFit:
      return {screen.x + halfWidth, baseY, 0};
    case Kind::TopFit:
      return {baseX, screen.Max().y - rect.Max().y, 0};
    case Kind::BottomFit:
      return {baseX, standing, 0};
    case Kind::NormalizedPosition:
      // On an area 1920 wide and centred on 0, an x of 0.5 gives 480.
      return {screen.Center().x + screen.width / 2 * _position.x,
              standing + screen.width * _position.y, 0};
    case Kind::Origin:
      break;
  }
  return {baseX, baseY, 0};
}

}  // namespace meridian::story
