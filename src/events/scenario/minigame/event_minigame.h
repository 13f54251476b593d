#pragma once

#include <memory>

#include "events/scenario/common/scenario_event_guide.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "scenes/minigame/effect/minigame_effect_scene.h"
#include "scenes/minigame/history/minigame_history_scene.h"
#include "scenes/minigame/lesson/minigame_top_scene.h"
#include "scenes/minigame/result/minigame_result_scene.h"

// A scenario event's mini-game: the lesson's scenes with the event's actions, keys, frame and
// ways on.
namespace meridian::scenario_event {

/// The event's actions, each with its "event_cd".
minigame::MinigameActions MakeMinigameActions(const ScenarioEvent& mst);
/// A side's points and a play's gain are the event parameter.
const minigame::MinigameKeys& GetMinigameKeys();
/// What every request of the event's mini-game expects: the period's notice.
ErrorHandlers MinigameErrorHandlers();
/// Whether one of the active event's fevers ran at `time`.
bool IsFeverAt(int64_t time);
/// Waits for the frame; none, logged, when no event is active.
Task<const ScenarioEvent*> WaitForEvent(Ref<ScenarioEventScene> frame);
/// The header titled `titleKey`, whose menu is the event's, and whose back button does `back`;
/// and the footer.
Routine SetUpEventBars(Ref<ScenarioEventScene> frame, std::string titleKey, Callback<> back);

class ScenarioEventMinigameTopController : public minigame::MinigameTopSceneController {
 public:
  static void Describe(Schema<ScenarioEventMinigameTopController>& schema);

 protected:
  Task<bool> Prepare() override;
  JsonObject ReadPlayerData(const Replies& replies) const override;
  bool ReadMissionClear(const Replies& replies, const JsonObject& data) const override;
  Routine SetUpBars() override;
  /// The event's guide of its lessons, the first time she comes here in the event: loaded while
  /// the screen is covered, and shown as it uncovers.
  Routine BeforeReveal() override;
  void OnRevealed() override;
  /// The notice of the event's cards in the deck, and the refill that a refused play asked for.
  Routine AfterReveal(Replies replies) override;
  void Play(int summaryFlg) override;
  void ToBonusTop() override;
  void ToHistory() override;
  void ToDeck() override;
  void ToMission() override;

 private:
  Ref<ScenarioEventScene> _eventComponent;
  Ref<Image> backgroundPatternImage;
  Ref<ScenarioEventGuideManager> _guideModalManager;
  PackageTextureScenarioevent _package;
};

class ScenarioEventMinigameEffectController : public minigame::MinigameEffectScene {
 public:
  using MinigameEffectScene::Describe;

 private:
  Routine Start() override;
  void Leave() override;
};

class ScenarioEventMinigameResultController : public minigame::MinigameResultScene {
 public:
  static void Describe(Schema<ScenarioEventMinigameResultController>& schema);

  /// With five crowns the event's secret date, else the event's top.
  void OnButtonNextScene() override;

 private:
  Routine Start() override;

  /// Shown when one of the event's fevers ran at the play.
  Ref<GameObject> _feverRibbon;
};

class EventMinigameHistorySceneController : public minigame::MinigameHistorySceneController {
 public:
  static void Describe(Schema<EventMinigameHistorySceneController>& schema);

 private:
  Routine Start() override;

  Ref<ScenarioEventScene> _eventComponent;
};

}  // namespace meridian::scenario_event
