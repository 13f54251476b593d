#pragma once

#include <string>

#include "platform/graphics/sprite.h"

namespace meridian::ByteToSprite {

/// The whole picture of a PNG or JPEG file; empty, with a logged error, for other bytes.
/// `pixelsPerUnit` counts per unit of the world, which is 100 canvas units.
inline Sprite Convert(std::string bytes, float pixelsPerUnit = 100) {
  return Sprite(Texture::Decode(std::move(bytes)), pixelsPerUnit / 100);
}

}  // namespace meridian::ByteToSprite
