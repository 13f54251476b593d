/*
 * Enters the result scene by name with the round's shared container in its parameter, and leaves
 * the scene out of the back history.
 */
#pragma once

#include <memory>

#include "core/screen.h"

namespace meridian {

struct MinigameContainer;

/// The result of a round.
class MinigameResultSceneController {
 public:
  struct SceneParam {
    std::shared_ptr<MinigameContainer> minigameResultContainer;
  };

  static void ChangeScene(std::shared_ptr<MinigameContainer> minigameResultContainer) {
    EnterScene("MinigameResultScene", SceneParam{std::move(minigameResultContainer)},
               {.addToHistory = false});
  }
};

}  // namespace meridian
