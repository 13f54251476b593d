#pragma once

#include "core/screen.h"

namespace meridian {

/// The shop of clothes for the partner's figure.
class PartnerAvatarShopScene {
 public:
  struct SceneParam {
    Callback<> cb;
  };

  static void ChangeScene(Callback<> cb = {}) {
    EnterScene("PartnerAvatarShopScene", SceneParam{std::move(cb)});
  }
};

}  // namespace meridian
