#pragma once

#include <memory>

#include "core/screen.h"

namespace meridian {

struct GachaResult;

/// The show of a draw.
class GachaAnimationController {
 public:
  struct SceneParam {
    std::shared_ptr<GachaResult> gachaResult;
  };

  /// The draw's confirmation has covered the screen already.
  static void ChangeScene(std::shared_ptr<GachaResult> gachaResult) {
    AppSceneManager::Instance().LoadScene("GachaAnimationScene", true,
                                          SceneParam{std::move(gachaResult)});
  }
};

}  // namespace meridian
