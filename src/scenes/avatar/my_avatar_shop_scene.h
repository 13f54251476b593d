#pragma once

#include "core/screen.h"

namespace meridian {

/// The shop of clothes for the player's own figure.
class MyAvatarShopScene {
 public:
  struct SceneParam {
    Callback<> cb;
  };

  static void ChangeScene(Callback<> cb = {}) {
    EnterScene("MyAvatarShopScene", SceneParam{std::move(cb)});
  }
};

}  // namespace meridian
