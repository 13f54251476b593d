#pragma once

#include <memory>

#include "core/screen.h"

namespace meridian {

struct GachaResult;

/// What a draw gave.
class GachaResultController {
 public:
  struct SceneParam {
    std::shared_ptr<GachaResult> gachaResult;
  };

  static void ChangeScene(std::shared_ptr<GachaResult> gachaResult) {
    EnterScene("GachaResultScene", SceneParam{std::move(gachaResult)});
  }
};

}  // namespace meridian
