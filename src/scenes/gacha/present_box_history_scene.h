#pragma once

#include <map>
#include <memory>

#include "core/screen.h"
#include "net/response.h"

namespace meridian {

namespace presents {
struct Present;
}

/// The presents that were received.
class PresentBoxHistoryScene {
 public:
  struct SceneParam {
    Response MasterApiResponse;
    /// By present code.
    std::map<std::string, std::shared_ptr<presents::Present>> Presents;
    int ItemType;
  };

  static void ChangeScene(SceneParam param) {
    EnterScene("PresentBoxHistoryScene", std::move(param));
  }
};

}  // namespace meridian
