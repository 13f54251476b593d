#pragma once

#include "core/screen.h"

namespace meridian {

/// The starter pack of the first 48 hours.
class New48saleController {
 public:
  struct SceneParam {
    std::string code;
  };

  static void ChangeScene(std::string code = {}) {
    EnterScene("New48saleScene", SceneParam{std::move(code)});
  }
};

}  // namespace meridian
