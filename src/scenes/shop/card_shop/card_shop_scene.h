#pragma once

#include "core/screen.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

/// The shop of partner cards, whose own parts are in scenes/shop/card_shop/.
class CardShopScene : public Component {
 public:
  struct SceneParam {
    /// Kept with the scene; the shop does not call it.
    Callback<> cb;
  };

  static void ChangeScene(Callback<> cb = {}) {
    EnterScene("CardShopScene", SceneParam{std::move(cb)});
  }
};

}  // namespace meridian
