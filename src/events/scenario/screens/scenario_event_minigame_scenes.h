/*
 * Gives the scenes behind the mini-game's top their typed entrances: each class pairs a SceneParam
 * with a static ChangeScene that passes it to EnterScene under the scene's name. The effect and
 * result scenes, for the ordinary and the bonus play alike, receive a shared container and stay
 * out of the scene history. The other scenes are entered with EnterScene's default options.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/screen.h"
#include "foundation/json/json.h"
#include "scenes/minigame/bonus/bonus_minigame_models.h"
#include "scenes/minigame/lesson/minigame_models.h"
#include "scenes/minigame/lesson/minigame_service.h"

// The ways into the scenes of a scenario event's mini-game after its top.
namespace meridian {

/// The choice of help friends, and the play.
class FriendSelectScene {
 public:
  // Carries what the scene needs to set up a play: the actions, the user, both players and the
  // effect list.
  struct SceneParam {
    minigame::MinigameActions actions;
    std::shared_ptr<minigame::User> user;
    minigame::PlayerPtr player;
    minigame::PlayerPtr rival;
    JsonObject minigameEffectList;
  };

  // Taken by value and moved on, so a caller that moves its argument in spares a copy of the
  // effect list.
  static void ChangeScene(SceneParam param) {
    EnterScene("EventScenarioEventMinigameFriendSelectScene", std::move(param));
  }
};

class ScenarioEventMinigameEffectController {
 public:
  struct SceneParam {
    std::shared_ptr<MinigameContainer> minigameContainer;
  };

  static void ChangeScene(std::shared_ptr<MinigameContainer> container) {
    EnterScene("EventScenarioEventMinigameEffectScene", SceneParam{std::move(container)},
               {.addToHistory = false});
  }
};

// Takes the same container type as the effect scene, so one container can serve a play through
// both.
class ScenarioEventMinigameResultController {
 public:
  struct SceneParam {
    std::shared_ptr<MinigameContainer> minigameContainer;
  };

  static void ChangeScene(std::shared_ptr<MinigameContainer> container) {
    EnterScene("EventScenarioEventMinigameResultScene", SceneParam{std::move(container)},
               {.addToHistory = false});
  }
};

class EventMinigameHistorySceneController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("EventScenarioEventMiniGameHistoryScene", SceneParam{}); }
};

class ScenarioEventBonusMinigameTopController {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("EventScenarioEventBonusMinigameTopScene", SceneParam{}); }
};

class ScenarioEventBonusMinigameEffectController {
 public:
  struct SceneParam {
    std::shared_ptr<BonusMinigameContainer> bonusMinigameContainer;
  };

  // The container is shared, not copied: a caller that keeps its own pointer sees the same play as
  // the scene.
  static void ChangeScene(std::shared_ptr<BonusMinigameContainer> container) {
    EnterScene("EventScenarioEventBonusMinigameEffectScene", SceneParam{std::move(container)},
               {.addToHistory = false});
  }
};

class ScenarioEventBonusMinigameResultController {
 public:
  struct SceneParam {
    std::shared_ptr<BonusMinigameContainer> bonusMinigameContainer;
  };

  static void ChangeScene(std::shared_ptr<BonusMinigameContainer> container) {
    EnterScene("EventScenarioEventBonusMinigameResultScene", SceneParam{std::move(container)},
               {.addToHistory = false});
  }
};

}  // namespace meridian
