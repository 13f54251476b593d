#pragma once

#include <memory>

#include "events/scenario/common/scenario_event_scene.h"
#include "resources/package_catalogue.h"
#include "scenes/minigame/bonus/bonus_minigame_effect_scene.h"
#include "scenes/minigame/bonus/bonus_minigame_result_scene.h"
#include "scenes/minigame/bonus/bonus_minigame_top_scene.h"

// A scenario event's secret date: the lesson's with the event's actions, keys, frame and ways on.
namespace meridian::scenario_event {

class ScenarioEventBonusMinigameTopController
    : public bonus_minigame::BonusMinigameTopSceneController {
 public:
  static void Describe(Schema<ScenarioEventBonusMinigameTopController>& schema);

 protected:
  void ToTop() override;
  /// The event's deck.
  void ToDeck() override;
  void ToEffect(std::shared_ptr<BonusMinigameContainer> container) override;
  void ToResult(std::shared_ptr<BonusMinigameContainer> container) override;

 private:
  Routine Start() override;

  Ref<ScenarioEventScene> _eventComponent;
  /// The event's own background pattern.
  Ref<Image> backgroundPatternImage;
  PackageTextureScenarioevent _package;
};

class ScenarioEventBonusMinigameEffectController
    : public bonus_minigame::BonusMinigameEffectController {
 public:
  using BonusMinigameEffectController::Describe;

 private:
  Routine Start() override;
  void Leave() override;
};

class ScenarioEventBonusMinigameResultController
    : public bonus_minigame::BonusMinigameResultController {
 public:
  static void Describe(Schema<ScenarioEventBonusMinigameResultController>& schema);

  /// Always the event's top, which offers the next date while five crowns stand.
  void OnButtonNextScene() override;

 protected:
  bool IsBonusNext() const override { return false; }

 private:
  Routine Start() override;

  /// Shown when one of the event's fevers ran at the date.
  Ref<GameObject> _feverRibbon;
};

}  // namespace meridian::scenario_event
