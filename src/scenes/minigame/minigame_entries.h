#pragma once

#include <memory>

#include "core/screen.h"

namespace meridian {

struct MinigameContainer;
struct BonusMinigameContainer;

/// The hub of the mini-game.
class MinigameTopEntry : public PlainEntry<"MinigameTopScene"> {};

/// A round of the mini-game.
class MinigameEffectEntry {
 public:
  struct SceneParam {
    std::shared_ptr<MinigameContainer> minigameContainer;
  };

  static void ChangeScene(std::shared_ptr<MinigameContainer> minigameContainer) {
    EnterScene("MinigameEffectScene", SceneParam{std::move(minigameContainer)},
               {.addToHistory = false});
  }
};

/// The result of a round.
class MinigameResultEntry {
 public:
  struct SceneParam {
    std::shared_ptr<MinigameContainer> minigameResultContainer;
  };

  static void ChangeScene(std::shared_ptr<MinigameContainer> minigameResultContainer) {
    EnterScene("MinigameResultScene", SceneParam{std::move(minigameResultContainer)},
               {.addToHistory = false});
  }
};

/// The rounds that were played.
class MiniGameHistoryEntry : public PlainEntry<"MiniGameHistoryScene"> {};

/// The hub of the bonus game.
class BonusMinigameTopEntry : public PlainEntry<"BonusMinigameTopScene"> {};

/// A round of the bonus game.
class BonusMinigameEffectEntry {
 public:
  struct SceneParam {
    std::shared_ptr<BonusMinigameContainer> bonusMinigameContainer;
  };

  static void ChangeScene(std::shared_ptr<BonusMinigameContainer> bonusMinigameContainer) {
    EnterScene("BonusMinigameEffectScene", SceneParam{std::move(bonusMinigameContainer)},
               {.addToHistory = false});
  }
};

/// The result of a bonus round.
class BonusMinigameResultEntry {
 public:
  struct SceneParam {
    std::shared_ptr<BonusMinigameContainer> bonusMinigameContainer;
  };

  static void ChangeScene(std::shared_ptr<BonusMinigameContainer> bonusMinigameContainer) {
    EnterScene("BonusMinigameResultScene", SceneParam{std::move(bonusMinigameContainer)},
               {.addToHistory = false});
  }
};

/// The deck of cards: the event's when `isLoveBattle`, else the usual one.
class DeckOrganizeEntry {
 public:
  struct SceneParam {
    bool isLoveBattle;
  };

  static void ChangeScene(bool isLoveBattle = false) {
    EnterScene("DeckOrganizeScene", SceneParam{isLoveBattle});
  }
};

}  // namespace meridian
