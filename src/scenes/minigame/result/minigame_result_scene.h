#pragma once

#include <memory>

#include "scenes/minigame/lesson/minigame_models.h"
#include "scenes/minigame/result/result_screen.h"

// What a play earned. An event's result is this scene with its own way on.
namespace meridian::minigame {

class MinigameResultScene : public ResultScreen {
 public:
  using ResultScreen::Describe;

  /// With five crowns the secret date is next, else the top.
  void OnButtonNextScene() override;

 protected:
  /// The play's gold, points, title, card and voices, and the crowns after it. An event's play
  /// asks nothing of the collect event.
  Routine ShowPlay(std::shared_ptr<MinigameContainer> container, bool reportsCollectItems);
  bool IsBonusNext() const;

  std::shared_ptr<MinigameContainer> _container;

 private:
  Routine Start() override;
};

}  // namespace meridian::minigame
