#pragma once

#include "core/screen.h"

namespace meridian {

/// The item shop.
class ItemShopScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("ItemShopScene", SceneParam{}); }
};

}  // namespace meridian
