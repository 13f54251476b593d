/*
 * Plays the sound and effect for a finished route, shows the rewards with the clear ones included,
 * and moves to the partner choice. Until the effect has completed, a press hides it; after that,
 * Update ignores presses.
 */
#include "events/collect/touch/tasks/touch_game_tasks.h"
#include "events/collect/touch/views/touch_game_presentation.h"
#include "platform/input/input.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian::collect_event::touch_game {

Routine CompleteTask::Start() {
  CollectEventTouchGameSceneController& controller = Controller();
  GetSound().Play(SoundChannelKind::Se, CompleteSoundEffect);
  co_await controller.EffectController()->Show(TouchGameEffectController::CompleteEffect);
  _completed = true;
  co_await ShowGatheredBonuses(this, true);
  controller.GotoPartnerSelectScene();
  DestroySelf();
}

void CompleteTask::Update() {
  if (!_completed && Input::WasPointerPressed()) Controller().EffectController()->Hide();
}

}  // namespace meridian::collect_event::touch_game
