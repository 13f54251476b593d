/*
 * Opens the effect scene with the round's container as its parameter, and asks for the scene to be
 * kept out of the history.
 */
#pragma once

#include <memory>

#include "core/screen.h"

namespace meridian {

struct BonusMinigameContainer;

/// A round of the bonus game.
class BonusMinigameEffectController {
 public:
  struct SceneParam {
    std::shared_ptr<BonusMinigameContainer> bonusMinigameContainer;
  };

  static void ChangeScene(std::shared_ptr<BonusMinigameContainer> bonusMinigameContainer) {
    EnterScene("BonusMinigameEffectScene", SceneParam{std::move(bonusMinigameContainer)},
               {.addToHistory = false});
  }
};

}  // namespace meridian
