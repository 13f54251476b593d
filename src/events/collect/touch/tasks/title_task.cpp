#include "core/ui_manager/ui_manager.h"
#include "events/collect/touch/tasks/touch_game_tasks.h"
#include "events/collect/touch/views/touch_game_presentation.h"
#include "platform/input/input.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian::collect_event::touch_game {
namespace {

constexpr int kMusicFadeMilliseconds = 100;

/// No touch yet in this event.
bool IsFirstTime(const TouchCountInfo& counts) { return counts.TotalTouchCount() < 1; }

}  // namespace

Routine TitleTask::Start() {
  UIManager::Instance().InputNG();
  if (!co_await Controller().InitializeStage()) co_return;
  GetSound().Stop(SoundChannelKind::Bgm);
  _effectRunning = true;
  _effectCoroutine = StartRoutine(ShowTitleEffect());
  co_await EndOfFrame();
  co_await UntilCalled([](Callback<> done) { UIManager::Instance().FadeIn(done); });
  co_await While([this] { return _effectRunning; });
  if (const Stage& stage = Controller().CurrentStage; !stage.bgm_cd.empty()) {
    GetSound().Play(
        SoundChannelKind::Bgm, stage.BgmSoundName(), true,
        SoundFadeSetting{SoundFadeKind::FadeInOut, kMusicFadeMilliseconds, kMusicFadeMilliseconds});
  }
  if (!Controller().CollectItemData->CanTouch() ||
      Controller().CountInfo->NumRequiredTouches() < 1) {
    // Out of items, or at a stage that asks for no touch and would wait for ever.
    Create(TaskKind::Exit);  // Which gives the input back.
  } else {
    Create(IsFirstTime(*Controller().CountInfo) ? TaskKind::Guide : TaskKind::Main);
    UIManager::Instance().InputOK();
  }
  DestroySelf();
}

Routine TitleTask::ShowTitleEffect() {
  co_await Controller().EffectController()->Show(TouchGameEffectController::TitleEffect);
  _effectRunning = false;
}

// A tap skips the title. The pointer is read as it is, since the input is locked meanwhile.
void TitleTask::Update() {
  if (!_effectRunning || !Input::WasPointerPressed()) return;
  Controller().EffectController()->Hide();
  _effectCoroutine.Stop();
  _effectRunning = false;
}

}  // namespace meridian::collect_event::touch_game
