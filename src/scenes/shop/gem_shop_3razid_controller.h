#pragma once

#include "core/screen.h"

namespace meridian {

/// The web shop of an outside payment provider.
class GemShop3razidController {
 public:
  struct SceneParam {
    std::string code;
  };

  static void ChangeScene(std::string code = {}) {
    EnterScene("GemShop3razidScene", SceneParam{std::move(code)});
  }
};

}  // namespace meridian
