#pragma once

#include "core/screen.h"

namespace meridian {

/// A sale of stories.
class ScenariosaleController {
 public:
  struct SceneParam {
    std::string code;
  };

  static void ChangeScene(std::string code = {}) {
    EnterScene("ScenariosaleScene", SceneParam{std::move(code)});
  }
};

}  // namespace meridian
