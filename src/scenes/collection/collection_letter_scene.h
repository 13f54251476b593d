#pragma once

#include "core/screen.h"

namespace meridian {

/// The letters that the player has received.
class CollectionLetterScene {
 public:
  struct SceneParam {
    /// The keeper to filter on at first; empty for all.
    std::string charaCd;
  };

  static void ChangeScene(std::string charaCd = {}) {
    EnterScene("CollectionLetterScene", SceneParam{std::move(charaCd)});
  }
};

}  // namespace meridian
