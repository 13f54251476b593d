#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ad_utility.h"
#include "core/screen.h"
#include "events/common/ranking/ranking_param.h"
#include "events/scenario/scenario_event_manager.h"
#include "foundation/json/json.h"
#include "scenes/minigame/bonus/bonus_minigame_models.h"
#include "scenes/minigame/lesson/minigame_models.h"
#include "scenes/minigame/lesson/minigame_service.h"
#include "scenes/minigame/minigame_entries.h"

namespace meridian {

/// The door of a scenario event.
class ScenarioEventTopEntry : public PlainEntry<"EventScenarioEventTopScene"> {};

/// The hub of a scenario event.
class ScenarioEventMypageEntry {
 public:
  struct SceneParam {
    /// The bonuses to announce once the screen shows.
    std::vector<std::string> entry_bonus_cd_list;
  };

  static void ChangeScene() {
    AdUtility::TrackClickEvent();
    ChangeSceneWithEntryBonuses({});
  }
  static void ChangeSceneWithEntryBonuses(std::vector<std::string> bonusCodes) {
    EnterScene("EventScenarioEventMypageScene", SceneParam{std::move(bonusCodes)});
  }
};

/// The rewards of a scenario event.
class ScenarioEventBonusListEntry : public PlainEntry<"EventScenarioEventBonusListScene"> {};

/// How the event parameter has grown.
class ScenarioEventParameterHistoryEntry
    : public PlainEntry<"EventScenarioEventParameterHistoryScene"> {};

/// The ranking of a scenario event: by character, if the event is a vote.
class ScenarioEventRankingEntry {
 public:
  using SceneParam = events::RankingParam;

  static std::string GetSceneName() {
    const auto event = ScenarioEventManager::Instance().ActiveEvent();
    return event && event->vote_flg ? "EventScenarioEventCharaRankingScene"
                                    : "EventScenarioEventRankingScene";
  }
  static void ChangeScene(SceneParam param = {}) { EnterScene(GetSceneName(), std::move(param)); }
  static void ChangeSceneAtBanner() { ChangeScene({SceneParam::HeaderType::Normal}); }
};

/// The epilogue shop of an event that has one.
class ScenarioEventEpilogShopEntry : public PlainEntry<"EventScenarioEventEpilogShopScene"> {};

/// The hub of a scenario event's friend screens.
class ScenarioEventFriendTopEntry : public PlainEntry<"EventScenarioEventFriendTopScene"> {};

/// The search for friends among the event's players.
class ScenarioEventFriendSearchEntry : public PlainEntry<"EventScenarioEventFriendSearchScene"> {};

/// The player's friends in the event.
class ScenarioEventFriendListEntry : public PlainEntry<"EventScenarioEventFriendListScene"> {};

/// The applications that the player has sent in the event.
class ScenarioEventFriendApplicateEntry
    : public PlainEntry<"EventScenarioEventFriendApplicateScene"> {};

/// The applications in the event that wait for the player's answer.
class ScenarioEventFriendApplovalPendingEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() {
    EnterScene("EventScenarioEventFriendApplovalPendingScene", SceneParam{});
  }
};

/// Another player's profile inside the running scenario event: her event parameter and route,
/// the event's friendship with her, and no blacklist. It is kept out of the scene history; its
/// back button runs `back`.
class ScenarioEventFriendProfileEntry {
 public:
  static constexpr char SceneName[] = "EventScenarioEventFriendProfileScene";

  static void ChangeScene(std::string friendSearchCode, std::function<void()> back);
  static void ChangeSceneFromRanking(std::string friendSearchCode, std::function<void()> back) {
    ChangeScene(std::move(friendSearchCode), std::move(back));
  }
};

/// The hub of a scenario event's mini-game.
class ScenarioEventMinigameTopEntry {
 public:
  struct SceneParam {
    /// A play was refused for stamina after the top had closed: the top offers a refill.
    bool offersStamina = false;
  };

  static void ChangeScene() { EnterScene("EventScenarioEventMinigameTopScene", SceneParam{}); }
  static void ChangeSceneOfferingStamina() {
    EnterScene("EventScenarioEventMinigameTopScene", SceneParam{true});
  }
};

/// The choice of help friends, and the play.
class ScenarioEventMinigameFriendSelectEntry {
 public:
  struct SceneParam {
    minigame::MinigameActions actions;
    std::shared_ptr<minigame::User> user;
    minigame::PlayerPtr player;
    minigame::PlayerPtr rival;
    JsonObject minigameEffectList;
  };

  static void ChangeScene(SceneParam param) {
    EnterScene("EventScenarioEventMinigameFriendSelectScene", std::move(param));
  }
};

/// A round of the event's mini-game.
class ScenarioEventMinigameEffectEntry
    : public RoundEntry<"EventScenarioEventMinigameEffectScene", MinigameRound> {};

/// The result of a round of the event's mini-game.
class ScenarioEventMinigameResultEntry
    : public RoundEntry<"EventScenarioEventMinigameResultScene", MinigameRound> {};

/// The rounds of the event's mini-game that were played.
class ScenarioEventMinigameHistoryEntry
    : public PlainEntry<"EventScenarioEventMiniGameHistoryScene"> {};

/// The hub of the event's secret date.
class ScenarioEventBonusMinigameTopEntry
    : public PlainEntry<"EventScenarioEventBonusMinigameTopScene"> {};

/// A round of the event's secret date.
class ScenarioEventBonusMinigameEffectEntry
    : public RoundEntry<"EventScenarioEventBonusMinigameEffectScene", BonusMinigameRound> {};

/// The result of the event's secret date.
class ScenarioEventBonusMinigameResultEntry
    : public RoundEntry<"EventScenarioEventBonusMinigameResultScene", BonusMinigameRound> {};

}  // namespace meridian
