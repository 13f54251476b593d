#pragma once

#include <string>

#include "platform/graphics/sprite.h"

namespace meridian {

/// The run's cache of built-in sprites, a folder at a time.
struct SpriteSheetManager {
  static void Load(const std::string& path);
  /// Empty when the sheet was never loaded or has no such sprite.
  static Sprite GetSpriteByName(const std::string& path, const std::string& name);
};

}  // namespace meridian
