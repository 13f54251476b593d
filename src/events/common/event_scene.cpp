/*
 * Runs the shared part of an event's scene: header, music, and hiding and showing the view. Begin
 * stores the kit and the record, and the music methods look up a Bgm in that record by scene name
 * and state. The sound player turns it into a cue and then a sound path. Music requests before
 * Begin, or in a scene without a sound player, do nothing.
 */
#include "events/common/event_scene.h"

#include <charconv>

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "foundation/log.h"

namespace meridian::events {

MERIDIAN_COMPONENT(EventSoundPlayer);

void EventSoundPlayer::Init(const Bgm* bgm) {
  if (bgm && !bgm->sound_cd.empty()) {
    int cue = 0;
    const std::string& text = bgm->sound_cd;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cue);
    // The whole text must be a number: "12" gives cue 12, while "12a" stops at the "a" and is
    // refused, although `cue` already holds 12.
    if (error == std::errc() && end == text.data() + text.size()) {
      CueSheetName = static_cast<BuildinBgmSheet::BgmSheetAndCueName>(cue);
      Restart = bgm->restart_flg;
    } else {
      LogWarning("The music \"{}\" of \"{}\" is no number; the cue before it plays", text,
                 bgm->scene);
    }
  }
  // Runs for a missing or refused cue too, so the path is always set from whichever cue now
  // stands.
  SoundPath = BuildinBgmSheet::GetString(CueSheetName);
}

void EventSoundPlayer::StartAutoPlay() {
  if (AutoPlay) StartRoutine(PlayBgm());
}

void EventScene::Describe(Schema<EventScene>& schema) {
  schema.Optional("_soundPlayer", &EventScene::_soundPlayer);
}

void EventScene::Begin(const Kit& kit, std::shared_ptr<const EventRecord> record) {
  _status = SceneStatus::Busy;
  _kit = &kit;
  _record = std::move(record);
}

void EventScene::SetUpHeaderUI(bool backButton, bool menuButton, std::string mainName,
                               Callback<> cb) {
  const Ref<HeaderController> header = UIManager::Instance().Header();
  if (!header) {
    LogWarning("An event's scene has no header to set up");
    // The callback still runs without a header, so a caller that waits for it goes on.
    return cb();
  }
  header->SetUpHeaderUIImmidiate(backButton, menuButton, std::move(mainName), std::move(cb));
  header->AdjustTitleWidth();
  header->SetOnClickMenu({this, &EventScene::ShowMenuModal});
  header->Object().SetActive(true);
  _hasHeader = true;
}

void EventScene::DeleteHeaderUI() {
  // Reading the flag also clears it, so a second call, or one from a scene that set up no header,
  // removes nothing.
  if (!std::exchange(_hasHeader, false)) return;
  StartRoutine(UIManager::Instance().DeleteHeader());
}

void EventScene::InitBgm(const std::string& state) {
  if (!_soundPlayer || !_record) return;
  _soundPlayer->Init(_record->FindBgm(Object().GetSceneName(), state));
  _soundPlayer->StartAutoPlay();
}

void EventScene::PlayBgm(const std::string& state) {
  if (!_soundPlayer || !_record) return;
  _soundPlayer->Init(_record->FindBgm(Object().GetSceneName(), state));
  _soundPlayer->StartRoutine(_soundPlayer->PlayBgm());
}

void EventScene::InactiveView() {
  Object().SetActive(false);
  ShowBars(false);
}

void EventScene::ReActiveView() {
  Object().SetActive(true);
  StartRoutine(UIManager::Instance().CreateFooter());
  ShowBars(true);
  InitBgm(DefaultBgmState);
  UIManager::Instance().ShowLoadingDisplay({}, SandTimerOption::Disable);
  Reveal();
}

}  // namespace meridian::events
