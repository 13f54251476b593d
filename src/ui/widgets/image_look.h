/*
 * Copies the sprite, colour and material of one image to another, and nothing else.
 */
#pragma once

#include "platform/graphics/image.h"

namespace meridian {

inline void CopyLook(const Image& from, Image& to) {
  to.SetSprite(from.GetSprite());
  to.SetColor(from.GetColor());
  to.SetMaterial(from.GetMaterial());
}

}  // namespace meridian
