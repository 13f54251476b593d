/*
 * Runs the touches of a stage, singly from the markers or in bulk from the buttons. Either way the
 * interface is closed, the request is sent and the counts move at once; sound, figure and line
 * then play while the reply is on its way. SetTouchBonus waits for that reply and stores the
 * rewards or undoes the spending. After a success, ChangeToNextStatus clears the stage, ends the
 * play or opens the interface again. The cancel gate, fed once per Update, lets a press cut the
 * waits short.
 */
#include "events/collect/touch/tasks/touch_game_tasks.h"
#include "events/collect/touch/touch_game_stage.h"
#include "events/collect/touch/touch_markers.h"
#include "events/collect/touch/views/touch_game_modals.h"
#include "events/collect/touch/views/touch_game_presentation.h"
#include "platform/input/input.h"
#include "ui/widgets/tap_effect_manager.h"

namespace meridian::collect_event::touch_game {

Routine MainTask::Start() {
  _touchSubscription =
      Controller().MarkerController()->OnTouchEvent.AddListener(this, &MainTask::TouchOne);
  // This task never turns the effect on again; the scene controller does so in Quit,
  // GotoPartnerSelectScene, Abort and OnDestroy.
  TapEffectManager::Instance()->IsAvailableTapEffect = false;
  SetUserInterfaceEnable(true);
  co_return;
}

void MainTask::Update() { _cancelGate.Update(Input::WasPointerPressed()); }

void MainTask::DestroySelf() {
  _touchSubscription.Dispose();
  TouchGameTask::DestroySelf();
}

int MainTask::GetBulkTouchCount() const {
  // The smaller of what the stage needs and what the items pay for: with 12 touches left and 50
  // items at a cost of 5, the result is 10.
  return std::min(Controller().CountInfo->NumRequiredTouches(),
                  Controller().CollectItemData->CapableCount());
}

bool MainTask::IsClearThisStage() const { return Controller().CountInfo->NumRequiredTouches() < 1; }

void MainTask::SetUserInterfaceEnable(bool enabled) {
  Controller().UiController()->SetEnabled(enabled);
  const Ref<TouchMarkerController> markers = Controller().MarkerController();
  markers->SetEnabled(enabled);
  if (enabled) markers->UpdateMarkerEffect(Controller().CountInfo->NumRequiredTouches() == 1);
}

void MainTask::TouchOne(Ref<TouchMarker> marker) {
  if (Controller().CollectItemData->CapableCount() < 1) return;
  // Closed before the routine starts, so that no second touch begins while this one is unsettled.
  // ChangeToNextStatus opens it again, or SetTouchBonus after a refusal.
  SetUserInterfaceEnable(false);
  StartRoutine(RunTouchOneEffect(marker));
}

// Does not wait for the reply, so callers that read NumRequiredTouches afterwards already get the
// lower number. At a cost of 5, three touches add 3 to the counts and take 15 items.
std::shared_ptr<RequestItemUseService> MainTask::UseItem(int touches) {
  CollectEventTouchGameSceneController& controller = Controller();
  auto api = std::make_shared<RequestItemUseService>();
  api->Request(controller.EventCode, touches);
  // The counts move at the touch; a refusal gives them back.
  controller.CountInfo->AddCount(touches);
  controller.CollectItemData->Consume(controller.CollectItemData->GetRequiredForTouch(touches));
  return api;
}

Routine MainTask::RunTouchOneEffect(Ref<TouchMarker> marker) {
  CollectEventTouchGameSceneController& controller = Controller();
  const auto api = UseItem(1);
  // With the count moved on, this is the pattern of the touches made so far.
  const Stage::Pattern* found =
      controller.CurrentStage.GetPatternByRemainCount(controller.CountInfo->NumRequiredTouches());
  // Copied out of the stage, since the routine goes on using it across several waits.
  const std::optional<Stage::Pattern> pattern =
      found ? std::optional(*found) : std::optional<Stage::Pattern>();
  // Read before the marker is removed, because the effect appears at the marker's place.
  const Vec3 place = marker->Object().GetLocalPosition();
  controller.MarkerController()->Remove(marker);
  _cancelGate.SetCancelable(true, Input::WasPointerPressed());
  if (pattern) {
    controller.MarkerEffect()->Show(pattern->effect_cd, Vec2(place.x, place.y));
    // Reset before ShowCharacter starts, or the value left by the previous touch would end the
    // wait below too early.
    _characterShown = false;
    StartRoutine(ShowCharacter(*pattern));
    co_await PlaySe(pattern->EffectSoundName());
    // A press that cut the sound short must not skip the line as well; the line needs a press of
    // its own.
    _cancelGate.Clear();
    co_await ShowSerif(pattern->message_text, pattern->VoiceSoundName());
    co_await Until([this] { return _characterShown; });
  }
  if (!co_await SetTouchBonus(api, 1)) co_return;
  // On a cleared stage the rewards stay in the container, and the clear or complete task shows
  // them together with the clear rewards.
  if (!IsClearThisStage()) co_await ShowBonusModals();
  ChangeToNextStatus();
}

void MainTask::BulkTouch(BulkTouchEvent event) {
  CollectEventTouchGameSceneController& controller = Controller();
  // The markers go off at each of these events. Here only a cancel turns them on again; after an
  // execution, the end of the routine does.
  controller.MarkerController()->SetEnabled(false);
  switch (event) {
    case BulkTouchEvent::Confirm: {
      const int touches = GetBulkTouchCount();
      // What is spent is the touches times the items that each costs.
      controller.Modals().BulkTouchModal()->Show(
          controller.Master()->collect_item_name, controller.CollectItemData->Qt(),
          controller.CollectItemData->GetRequiredForTouch(touches), touches);
      break;
    }
    case BulkTouchEvent::Confirmed:
      controller.UiController()->ShowExecuteBulkTouchButton(true);
      break;
    case BulkTouchEvent::Execute:
      controller.UiController()->ShowExecuteBulkTouchButton(false);
      SetUserInterfaceEnable(false);
      StartRoutine(ExecuteBulkTouch());
      break;
    case BulkTouchEvent::Canceled:
      controller.MarkerController()->SetEnabled(true);
      break;
  }
}

Routine MainTask::ExecuteBulkTouch() {
  CollectEventTouchGameSceneController& controller = Controller();
  const Stage& stage = controller.CurrentStage;
  const int touches = GetBulkTouchCount();
  const auto api = UseItem(touches);
  const bool cleared = IsClearThisStage();
  _cancelGate.SetCancelable(true, Input::WasPointerPressed());
  // UseItem has already moved the count, so a bulk touch that finishes the stage takes its figure
  // and line from the pattern for 0 touches left. Otherwise they come from the stage's bulk touch,
  // as the sound does in both cases.
  const Stage::Pattern* last = cleared ? stage.GetPatternByRemainCount(0) : nullptr;
  const TouchBase shown = last ? static_cast<const TouchBase&>(*last) : stage.bulk_touch;
  co_await PlaySe(stage.bulk_touch.EffectSoundName());
  controller.MarkerController()->Remove(touches, _cancelGate.Canceled());
  co_await controller.ImageLoader()->ShowCharacter(shown.base_no, shown.face_type);
  co_await ShowBulkTouchEffect(shown);
  if (!co_await SetTouchBonus(api, touches)) co_return;
  if (!cleared) co_await ShowBonusModals();
  ChangeToNextStatus();
}

Routine MainTask::ShowBulkTouchEffect(TouchBase pattern) {
  _cancelGate.Clear();
  const Ref<TouchGameEffectController> effects = Controller().EffectController();
  StartRoutine(effects->Show(TouchGameEffectController::BulkTouchEffect));
  co_await Until(
      [this, effects] { return !effects || effects->IsCompleted() || _cancelGate.Canceled(); });
  if (effects) effects->Hide();
  // A press during the effect skips the line too, unlike in a single touch, where the gate is
  // cleared in between.
  if (!_cancelGate.Canceled()) co_await ShowSerif(pattern.message_text, pattern.VoiceSoundName());
}

Routine MainTask::ShowCharacter(CharaBase figure) {
  co_await Controller().ImageLoader()->ShowCharacter(figure.base_no, figure.face_type);
  _characterShown = true;
}

Routine MainTask::PlaySe(std::string soundName) {
  bool done = false;
  TouchGameSoundPlayer player(SoundChannelKind::Se, soundName, {this, [&done] { done = true; }},
                              *this);
  // Ends at the player's callback or at a skip, whichever comes first; the player is stopped in
  // both cases.
  co_await Until([this, &done] { return done || _cancelGate.Canceled(); });
  player.Stop();
}

Routine MainTask::ShowSerif(std::string message, std::string voice) {
  if (message.empty() && voice.empty()) co_return;
  const Ref<SerifView> view = Controller().GetSerifView();
  // The view runs the routine itself, and the wait below also ends if the view is gone.
  const RoutineHandle showing = view->StartRoutine(view->Show(message, voice));
  co_await Until([this, view] { return !view || view->IsShown() || _cancelGate.Canceled(); });
  showing.Stop();
  if (view) view->StartRoutine(view->Hide());
}

Task<bool> MainTask::SetTouchBonus(std::shared_ptr<RequestItemUseService> api, int touches) {
  co_await While([api] { return api->IsConnecting(); });
  CollectEventTouchGameSceneController& controller = Controller();
  if (api->IsSucceeded()) {
    controller.Bonuses->Add(*api->GetResult());
    co_return true;
  }
  // The server kept its items, so the player keeps them too, and the stage stands as it was.
  controller.CountInfo->AddCount(-touches);
  controller.CollectItemData->Restore(controller.CollectItemData->GetRequiredForTouch(touches));
  const Ref<TouchMarkerController> markers = controller.MarkerController();
  markers->RemoveAll();
  markers->RestoreMarkers(controller.CountInfo->NumRequiredTouches());
  _cancelGate.SetCancelable(false, Input::WasPointerPressed());
  SetUserInterfaceEnable(true);
  co_return false;
}

Routine MainTask::ShowBonusModals() { co_await ShowGatheredBonuses(this, false); }

void MainTask::ChangeToNextStatus() {
  CollectEventTouchGameSceneController& controller = Controller();
  _cancelGate.SetCancelable(false, Input::WasPointerPressed());
  // Checked before the items, so that a last item spent on the last touch still clears the stage
  // instead of ending the play.
  if (IsClearThisStage()) {
    controller.ClearStage();
    return DestroySelf();
  }
  if (!controller.CollectItemData->CanTouch()) {
    Create(TaskKind::Exit);
    return DestroySelf();
  }
  const Ref<TouchMarkerController> markers = controller.MarkerController();
  // Touches can outnumber the markers on screen, so a new set is laid out once the last one is
  // used up.
  if (markers->NumMarkers() == 0)
    markers->RestoreMarkers(controller.CountInfo->NumRequiredTouches());
  SetUserInterfaceEnable(true);
}

}  // namespace meridian::collect_event::touch_game
