#pragma once

#include "platform/graphics/draw_component.h"
#include "platform/graphics/sprite.h"

namespace meridian {

/// Clips the object's children, for drawing and for presses, to the upright box around its
/// rectangle. With a sprite, that sprite's opacity shapes them too; of nested shapes only the
/// innermost counts.
class Mask : public DrawComponent {
 public:
  static void Describe(Schema<Mask>& schema);

  Mask() : DrawComponent(Role::Mask) {}

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(const Sprite& sprite) { Change(_sprite, sprite); }

 private:
  Sprite _sprite;
};

}  // namespace meridian
