/*
 * Opens the result scene with the finished round's container as its parameter, and likewise asks
 * for the scene to be kept out of the history.
 */
#pragma once

#include <memory>

#include "core/screen.h"

namespace meridian {

struct BonusMinigameContainer;

/// The result of a bonus round.
class BonusMinigameResultController {
 public:
  struct SceneParam {
    std::shared_ptr<BonusMinigameContainer> bonusMinigameContainer;
  };

  static void ChangeScene(std::shared_ptr<BonusMinigameContainer> bonusMinigameContainer) {
    EnterScene("BonusMinigameResultScene", SceneParam{std::move(bonusMinigameContainer)},
               {.addToHistory = false});
  }
};

}  // namespace meridian
