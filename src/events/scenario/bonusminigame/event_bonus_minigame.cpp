/*
 * Connects the general bonus minigame to the scenario event through three scenes: top, effect and
 * result. The base classes run the game, while these controllers supply the event's requests and
 * decide which scene comes next. A `BonusMinigameContainer` travels from the top to the effect
 * scene and on to the result, or straight to the result. Leaving the result leads to the event's
 * minigame top.
 */
#include "events/scenario/bonusminigame/event_bonus_minigame.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "events/common/assets_loader.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/minigame/event_minigame.h"
#include "events/scenario/scenario_event_entries.h"
#include "foundation/log.h"
#include "platform/graphics/image.h"
#include "resources/resource_data_manager.h"
#include "scenes/minigame/minigame_entries.h"
#include "ui/localize.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventBonusMinigameTopController);
MERIDIAN_COMPONENT(ScenarioEventBonusMinigameEffectController);
MERIDIAN_COMPONENT(ScenarioEventBonusMinigameResultController);

void ScenarioEventBonusMinigameTopController::Describe(
    Schema<ScenarioEventBonusMinigameTopController>& schema) {
  schema.Inherit<BonusMinigameTopSceneController>();
  schema.Field("_eventComponent", &ScenarioEventBonusMinigameTopController::_eventComponent);
  // Optional, so a scene may lack the image. `Start` checks for it before it loads anything.
  schema.Optional("backgroundPatternImage",
                  &ScenarioEventBonusMinigameTopController::backgroundPatternImage);
}

Routine ScenarioEventBonusMinigameTopController::Start() {
  co_await CoverScreen();
  const ScenarioEvent* mst = co_await WaitForEvent(_eventComponent);
  // Without an event there is nothing to play for, so the player goes back before any request is
  // prepared.
  if (!mst) co_return ReturnToPreviousScene();
  // The pattern is mere decoration: if its package can't be loaded, the scene opens without it.
  if (backgroundPatternImage && co_await LoadPackage({_package})) {
    events::AssetsLoader::LoadSprite(_package, *mst, backgroundPatternImage,
                                     "common/bg_pattern.png", *this);
  }
  // `_actions` tells the base class what to request, so all of it is filled in before `Open` is
  // called.
  _actions.master = {"card/mst", "minigame/effectbonus"};
  _actions.user = {EventAction(ActionNames::EventDeckGet, *mst)};
  // The plain action name, whereas the request above is bound to the event with `EventAction`.
  _actions.deck = ActionNames::EventDeckGet;
  _actions.status.clear();
  _actions.exec = EventAction(ActionNames::EventMinigameExecBonus, *mst);
  _actions.keys = GetMinigameKeys();
  _actions.handlers = MinigameErrorHandlers();
  // Fewer than five crowns lead to the top, and nothing more happens here.
  if (!co_await Open()) co_return;
  // The back button leads to the event's minigame top, the same place as `ToTop`.
  co_await SetUpEventBars(_eventComponent, "SCENARIO_EVENT_BONUS_MINIGAME_TOP_TITLE",
                          [] { ScenarioEventMinigameTopEntry::ChangeScene(); });
  // The tutorial is passed as a callback to `Reveal` instead of being opened directly.
  Reveal({this, &ScenarioEventBonusMinigameTopController::OpenTutorial});
}

void ScenarioEventBonusMinigameTopController::ToTop() {
  ScenarioEventMinigameTopEntry::ChangeScene();
}

void ScenarioEventBonusMinigameTopController::ToDeck() { DeckOrganizeEntry::ChangeScene(true); }

// This and the three methods around it are the exits of the scene. The container is moved into the
// next scene's entry, so this scene gives up its share in it.
void ScenarioEventBonusMinigameTopController::ToEffect(
    std::shared_ptr<BonusMinigameContainer> container) {
  ScenarioEventBonusMinigameEffectEntry::ChangeScene(std::move(container));
}

void ScenarioEventBonusMinigameTopController::ToResult(
    std::shared_ptr<BonusMinigameContainer> container) {
  ScenarioEventBonusMinigameResultEntry::ChangeScene(std::move(container));
}

Routine ScenarioEventBonusMinigameEffectController::Start() {
  const auto param = GetSceneParam<ScenarioEventBonusMinigameEffectEntry::SceneParam>();
  // A scene opened without its parameter passes on a null container, and `Stage` is called either
  // way.
  co_await Stage(param ? param->bonusMinigameContainer : nullptr);
}

// Passes on the container that the effect was staged with, so the result scene shows the same
// play.
void ScenarioEventBonusMinigameEffectController::Leave() {
  ScenarioEventBonusMinigameResultEntry::ChangeScene(_container);
}

void ScenarioEventBonusMinigameResultController::Describe(
    Schema<ScenarioEventBonusMinigameResultController>& schema) {
  schema.Inherit<BonusMinigameResultController>();
  schema.Optional("_feverRibbon", &ScenarioEventBonusMinigameResultController::_feverRibbon);
}

Routine ScenarioEventBonusMinigameResultController::Start() {
  const auto param = GetSceneParam<ScenarioEventBonusMinigameResultEntry::SceneParam>();
  // Both the parameter and its container are checked because the ribbon and `ShowDate` below need
  // the container. Without it the player lands on the minigame top instead of an empty result.
  if (!param || !param->bonusMinigameContainer) {
    LogWarning("The event's date result opened without a date");
    ScenarioEventMinigameTopEntry::ChangeScene();
    co_return;
  }
  // Judged by the container's timestamp, not by the time at which this scene opens, so a fever
  // that begins or ends in between doesn't change the ribbon. It is set both ways, on and off.
  if (_feverRibbon) _feverRibbon->SetActive(IsFeverAt(param->bonusMinigameContainer->Timestamp));
  co_await ShowDate(param->bonusMinigameContainer);
}

void ScenarioEventBonusMinigameResultController::OnButtonNextScene() {
  ScenarioEventMinigameTopEntry::ChangeScene();
}

}  // namespace meridian::scenario_event
