#pragma once

#include "core/screen.h"

namespace meridian {

/// Every avatar item that the player owns, by type, and more room for them.
class AvatarClosetScene {
 public:
  struct SceneParam {
    Callback<> cb;
  };

  static void ChangeScene(Callback<> cb = {}) {
    EnterScene("AvatarClosetScene", SceneParam{std::move(cb)});
  }
};

/// The closet in which the player marks items and sells them for gold.
class AvatarSellScene {
 public:
  struct SceneParam {
    Callback<> cb;
  };

  static void ChangeScene(Callback<> cb = {}) {
    EnterScene("AvatarSellScene", SceneParam{std::move(cb)});
  }
};

}  // namespace meridian
