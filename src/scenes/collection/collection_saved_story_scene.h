#pragma once

#include "core/screen.h"

namespace meridian {

/// The stories that the player has kept.
class CollectionSavedStoryScene {
 public:
  struct SceneParam {
    /// The keeper to filter on at first; empty for all.
    std::string charaCode;
    /// 0 for the main stories, 1 for the others.
    int tabIdx = 0;
  };

  static void ChangeScene(std::string charaCode = {}, int tabIdx = 0) {
    EnterScene("CollectionSavedStoryScene", SceneParam{std::move(charaCode), tabIdx});
  }
};

}  // namespace meridian
