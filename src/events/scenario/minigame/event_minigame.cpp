/*
 * Plugs a scenario event into the general mini-game scenes: the top, the staging, the result and
 * the history each build on a base scene and supply the event's requests, reply keys, error
 * handling and ways out. The top and the history first wait for the event frame and an active
 * event, and turn back when there is none. From the top a play goes to the choice of friends,
 * which receives the actions, user, player, rival and effects as its parameter. The finished
 * play's container then passes through the staging to the result, whose button leads to the
 * event's top or the bonus top.
 */
#include "events/scenario/minigame/event_minigame.h"

#include <algorithm>
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/scenario_event_manager.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "events/common/assets_loader.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/mission/scenario_event_mission_scene_controller.h"
#include "events/scenario/scenario_event_entries.h"
#include "foundation/log.h"
#include "platform/graphics/image.h"
#include "resources/resource_data_manager.h"
#include "scenes/minigame/minigame_entries.h"
#include "ui/localize.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventMinigameTopController);
MERIDIAN_COMPONENT(ScenarioEventMinigameEffectController);
MERIDIAN_COMPONENT(ScenarioEventMinigameResultController);
MERIDIAN_COMPONENT(EventMinigameHistorySceneController);

// The two requests in `topUser` are bound to the event here, while `deck`, `rivals`, `exec` and
// `history` stay bare names and the event's code sits in `common`. The bare `deck` name is also
// the key under which ReadPlayerData and AfterReveal find the deck's answer, so it has to match
// the deck request in `topUser`.
minigame::MinigameActions MakeMinigameActions(const ScenarioEvent& mst) {
  return {
      .topUser = {EventAction(ActionNames::EventDeckRival, mst),
                  EventAction(ActionNames::EventDeckGet, mst)},
      .topMaster = {"card/mst", "minigame/effect"},
      .deck = ActionNames::EventDeckGet,
      .rivals = ActionNames::EventDeckRival,
      .exec = ActionNames::EventMinigameExec,
      .history = ActionNames::EventMinigameHistory,
      .common = {{"event_cd", mst.event_cd}},
  };
}

const minigame::MinigameKeys& GetMinigameKeys() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const minigame::MinigameKeys kKeys{.avatarPoint = "avatar_p",
                                            .minigamePoint = "event_parameter",
                                            .addPoint = "add_event_parameter",
                                            .afterPoint = "after_event_parameter"};
  return kKeys;
}

ErrorHandlers MinigameErrorHandlers() {
  return events::ErrorHandler::CommonHandler(events::kScenarioKit);
}

bool IsFeverAt(int64_t time) {
  // Judges the given moment, not the present, but looks only at the fevers of the event active
  // now. No active event counts as no fever.
  const auto active = ScenarioEventManager::Instance().ActiveEvent();
  return active && std::ranges::any_of(active->fever_list,
                                       [time](const Fever& fever) { return fever.isActive(time); });
}

Task<const ScenarioEvent*> WaitForEvent(Ref<ScenarioEventScene> frame) {
  if (!frame) {
    LogError("A scenario event's mini-game scene has no event frame");
    co_return nullptr;
  }
  // The wait also ends when the frame has become null, since its status could then no longer be
  // asked. That is why the frame is checked again below, together with the event.
  co_await Until(
      [frame] { return !frame || frame->Status() == ScenarioEventScene::SceneStatus::Done; });
  const auto active = ScenarioEventManager::Instance().ActiveEvent();
  if (!frame || !active) {
    LogError("A scenario event's mini-game scene opened with no active event");
    co_return nullptr;
  }
  co_return active.get();
}

Routine SetUpEventBars(Ref<ScenarioEventScene> frame, std::string titleKey, Callback<> back) {
  co_await SetUpHeader(titleKey);
  // The frame may have gone while the header was awaited; `back` is then dropped unused.
  if (!frame) co_return;
  frame->SetUpHeaderUI(true, true, Localize(titleKey));
  if (const auto header = UIManager::Instance().Header()) header->SetOnClickBack(std::move(back));
}

// The top.

void ScenarioEventMinigameTopController::Describe(
    Schema<ScenarioEventMinigameTopController>& schema) {
  using Self = ScenarioEventMinigameTopController;
  schema.Inherit<MinigameTopSceneController>();
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Optional("backgroundPatternImage", &Self::backgroundPatternImage);
  schema.Field("_guideModalManager", &Self::_guideModalManager);
}

Task<bool> ScenarioEventMinigameTopController::Prepare() {
  const ScenarioEvent* mst = co_await WaitForEvent(_eventComponent);
  if (!mst) {
    ReturnToPreviousScene();
    co_return false;
  }
  // Started without waiting, so the guide loads alongside the rest of the preparation;
  // BeforeReveal does the waiting.
  StartRoutine(_guideModalManager->Prepare());
  _actions = MakeMinigameActions(*mst);
  _keys = GetMinigameKeys();
  _handlers = MinigameErrorHandlers();
  // The package is awaited only when the scene has a pattern image to fill. A failed load costs
  // just the pattern: the method still answers true and the top opens.
  if (backgroundPatternImage && co_await LoadPackage({_package})) {
    events::AssetsLoader::LoadSprite(_package, *mst, backgroundPatternImage,
                                     "common/bg_pattern.png", *this);
  }
  co_return true;
}

JsonObject ScenarioEventMinigameTopController::ReadPlayerData(const Replies& replies) const {
  return replies.user.GetObject(_actions.deck);
}

bool ScenarioEventMinigameTopController::ReadMissionClear(const Replies&,
                                                          const JsonObject& data) const {
  // Only the number 1 counts as cleared; any other value reads as false.
  return data.GetAsLong("is_clear_parameter_mission") == 1;
}

Routine ScenarioEventMinigameTopController::SetUpBars() {
  co_await SetUpEventBars(_eventComponent, "SCENARIO_EVENT_MINIGAME_TOP_TITLE",
                          [] { ScenarioEventMypageEntry::ChangeScene(); });
}

Routine ScenarioEventMinigameTopController::BeforeReveal() {
  // The condition holds its own copy of the reference, not `this`, and a guide that has become
  // null ends the wait as well.
  const Ref<ScenarioEventGuideManager> guide = _guideModalManager;
  co_await While([guide] { return guide && guide->IsPreparing(); });
}

void ScenarioEventMinigameTopController::OnRevealed() {
  StartRoutine(_guideModalManager->ShowModal({}, {}));
}

Routine ScenarioEventMinigameTopController::AfterReveal(Replies replies) {
  ShowDeckGain(replies.user.GetObject(_actions.deck));
  const auto param = GetSceneParam<ScenarioEventMinigameTopEntry::SceneParam>();
  if (param && param->offersStamina) OfferStamina();
  co_return;
}

void ScenarioEventMinigameTopController::Play(int) {
  // The flag for a single or multiple play is ignored, because that choice is made in the next
  // scene. That scene returns to the top if the user, player or rival is missing, so all three
  // must be loaded before this is called.
  ScenarioEventMinigameFriendSelectEntry::ChangeScene({.actions = _actions,
                                                       .user = _user,
                                                       .player = _player,
                                                       .rival = _rival,
                                                       .minigameEffectList = _minigameEffectList});
}

void ScenarioEventMinigameTopController::ToBonusTop() {
  ScenarioEventBonusMinigameTopEntry::ChangeScene();
}

void ScenarioEventMinigameTopController::ToHistory() {
  ScenarioEventMinigameHistoryEntry::ChangeScene();
}

void ScenarioEventMinigameTopController::ToDeck() { DeckOrganizeEntry::ChangeScene(true); }

/// The love mission whose event parameter the lessons have reached, to be cleared there.
void ScenarioEventMinigameTopController::ToMission() {
  // `false` opens the mission without its start card; WantsStartScreen reads it from the scene's
  // parameter.
  ScenarioEventMissionSceneController::ChangeScene(false);
}

// The staging and the result.

Routine ScenarioEventMinigameEffectController::Start() {
  const auto param = GetSceneParam<ScenarioEventMinigameEffectEntry::SceneParam>();
  co_await Stage(param ? param->minigameContainer : nullptr);
}

void ScenarioEventMinigameEffectController::Leave() {
  // The container has to go along, because the result scene turns back to the top when it receives
  // none.
  ScenarioEventMinigameResultEntry::ChangeScene(_container);
}

void ScenarioEventMinigameResultController::Describe(
    Schema<ScenarioEventMinigameResultController>& schema) {
  schema.Inherit<MinigameResultScene>();
  schema.Optional("_feverRibbon", &ScenarioEventMinigameResultController::_feverRibbon);
}

Routine ScenarioEventMinigameResultController::Start() {
  const auto param = GetSceneParam<ScenarioEventMinigameResultEntry::SceneParam>();
  if (!param || !param->minigameContainer) {
    LogWarning("The event's result opened without a play");
    ScenarioEventMinigameTopEntry::ChangeScene();
    co_return;
  }
  // The ribbon goes by the play's own timestamp, not by the time the result opens. A play at 1000
  // in a fever running from 900 to 1100 keeps its ribbon even if the staging ends at 1200. The
  // scene may lack a ribbon, hence the check.
  if (_feverRibbon) _feverRibbon->SetActive(IsFeverAt(param->minigameContainer->Timestamp));
  co_await ShowPlay(param->minigameContainer, false);
}

void ScenarioEventMinigameResultController::OnButtonNextScene() {
  if (IsBonusNext()) return ScenarioEventBonusMinigameTopEntry::ChangeScene();
  ScenarioEventMinigameTopEntry::ChangeScene();
}

// The history.

void EventMinigameHistorySceneController::Describe(
    Schema<EventMinigameHistorySceneController>& schema) {
  schema.Inherit<MinigameHistorySceneController>();
  schema.Field("_eventComponent", &EventMinigameHistorySceneController::_eventComponent);
}

Routine EventMinigameHistorySceneController::Start() {
  const ScenarioEvent* mst = co_await WaitForEvent(_eventComponent);
  if (!mst) co_return ReturnToPreviousScene();
  const minigame::ApiLoader loader(this, MinigameErrorHandlers(), MakeMinigameActions(*mst));
  // The header and the reveal come only after a successful load, so the screen is not uncovered
  // over an empty history. The actions need the event, which is why the wait for it comes first.
  if (!co_await LoadHistory(loader, GetMinigameKeys())) co_return;
  co_await SetUpEventBars(_eventComponent, "SCENARIO_EVENT_MINIGAME_HISTORY_TITLE",
                          [] { ScenarioEventMinigameTopEntry::ChangeScene(); });
  Reveal();
}

}  // namespace meridian::scenario_event
