#pragma once

#include <memory>

#include "core/screen.h"

namespace meridian {

struct MinigameContainer;
struct BonusMinigameContainer;

/// What the scenes of a round carry: the round, under the name that its scene gives it.
struct MinigameRound {
  using Container = MinigameContainer;
  std::shared_ptr<MinigameContainer> minigameContainer;
};
struct MinigameResultRound {
  using Container = MinigameContainer;
  std::shared_ptr<MinigameContainer> minigameResultContainer;
};
struct BonusMinigameRound {
  using Container = BonusMinigameContainer;
  std::shared_ptr<BonusMinigameContainer> bonusMinigameContainer;
};

/// The entry of a scene of one round, which the back button does not return to. Each entry's
/// `SceneParam` is a type of its own that holds what `Round` holds.
template <SceneName Name, class Round>
struct RoundEntry {
  struct SceneParam : Round {};

  static void ChangeScene(std::shared_ptr<typename Round::Container> container) {
    EnterScene(Name.text, SceneParam{{std::move(container)}}, {.addToHistory = false});
  }
};

/// The hub of the mini-game.
class MinigameTopEntry : public PlainEntry<"MinigameTopScene"> {};

/// A round of the mini-game.
class MinigameEffectEntry : public RoundEntry<"MinigameEffectScene", MinigameRound> {};

/// The result of a round.
class MinigameResultEntry : public RoundEntry<"MinigameResultScene", MinigameResultRound> {};

/// The rounds that were played.
class MiniGameHistoryEntry : public PlainEntry<"MiniGameHistoryScene"> {};

/// The hub of the bonus game.
class BonusMinigameTopEntry : public PlainEntry<"BonusMinigameTopScene"> {};

/// A round of the bonus game.
class BonusMinigameEffectEntry : public RoundEntry<"BonusMinigameEffectScene", BonusMinigameRound> {
};

/// The result of a bonus round.
class BonusMinigameResultEntry : public RoundEntry<"BonusMinigameResultScene", BonusMinigameRound> {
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
