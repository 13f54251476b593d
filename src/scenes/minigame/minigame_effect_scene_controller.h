/*
 * Enters the scene of a round by name, handing it the round's shared container and keeping the
 * scene out of the back history.
 */
#pragma once

#include <memory>

#include "core/screen.h"

namespace meridian {

struct MinigameContainer;

/// A round of the mini-game.
class MinigameEffectSceneController {
 public:
  struct SceneParam {
    std::shared_ptr<MinigameContainer> minigameContainer;
  };

  static void ChangeScene(std::shared_ptr<MinigameContainer> minigameContainer) {
    EnterScene("MinigameEffectScene", SceneParam{std::move(minigameContainer)},
               {.addToHistory = false});
  }
};

}  // namespace meridian
