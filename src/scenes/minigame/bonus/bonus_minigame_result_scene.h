#pragma once

#include <memory>

#include "scenes/minigame/bonus/bonus_minigame_models.h"
#include "scenes/minigame/result/result_screen.h"

// What a secret date gave, and the gift that came with it. An event's is this scene with its own
// way on.
namespace meridian::bonus_minigame {

class BonusMinigameResultController : public ResultScreen {
 public:
  using ResultScreen::Describe;

  /// Another date while five crowns stand, else the top.
  void OnButtonNextScene() override;

 protected:
  Routine ShowDate(std::shared_ptr<BonusMinigameContainer> container);
  /// Whether the next button leads to another date.
  virtual bool IsBonusNext() const {
    return _container && _container->Result.IsBonusMinigameMode();
  }

  std::shared_ptr<BonusMinigameContainer> _container;

 private:
  Routine Start() override;
};

}  // namespace meridian::bonus_minigame
