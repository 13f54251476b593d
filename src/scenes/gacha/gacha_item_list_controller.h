#pragma once

#include <memory>

#include "core/screen.h"

namespace meridian {

struct Gacha;

/// What a lottery can give. `tabIndex` is the tab to return to.
class GachaItemListController {
 public:
  struct SceneParam {
    std::shared_ptr<Gacha> gacha;
    int tabIndex;
  };

  static void ChangeScene(std::shared_ptr<Gacha> gacha, int tabIndex) {
    EnterScene("GachaItemListScene", SceneParam{std::move(gacha), tabIndex});
  }
};

}  // namespace meridian
