/*
 * Opens the set sale scene by name and passes it a code, empty by default.
 */
#pragma once

#include "core/screen.h"

namespace meridian {

/// The set sales.
class CombinedsaleController {
 public:
  struct SceneParam {
    std::string code;
  };

  static void ChangeScene(std::string code = {}) {
    EnterScene("CombinedsaleScene", SceneParam{std::move(code)});
  }
};

}  // namespace meridian
