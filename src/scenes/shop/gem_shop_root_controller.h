#pragma once

#include "core/screen.h"
#include "net/client_conf.h"
#include "scenes/shop/gem_shop_3razid_controller.h"

namespace meridian {

/// The shop of gems.
class GemShopRootController {
 public:
  struct SceneParam {
    /// Runs when one of the shop's error dialogs is dismissed.
    Callback<> OnPressBackButton;
  };

  /// A build for the outside payment provider opens its web shop instead.
  static void ChangeScene(SceneParam param = {}) {
    if (Repository::GetVersion().find("3razid") != std::string::npos) {
      return GemShop3razidController::ChangeScene();
    }
    EnterScene("GemShopScene", std::move(param));
  }
};

}  // namespace meridian
