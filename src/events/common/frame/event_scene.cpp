/*
 * Runs the frame of an event's scene: its record, music and header, and the way back after a story
 * has covered it. Begin stores the record that the music methods search. PlayDigestStory fades
 * out, hides the scene through InactiveView and plays the story, whose end calls ReActiveView.
 * That starts ShowAgain, which rebuilds the bars from the saved header setup before it uncovers
 * the screen.
 */
#include "events/common/frame/event_scene.h"

#include <charconv>

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "core/user/user_config.h"
#include "events/common/frame/simple_digest_story_player.h"
#include "foundation/log.h"
#include "scenes/home/my_page_scene.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian::events {

MERIDIAN_COMPONENT(EventSoundPlayer);

void EventSoundPlayer::Init(const Bgm* bgm) {
  if (bgm && !bgm->sound_cd.empty()) {
    int cue = 0;
    const std::string& text = bgm->sound_cd;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cue);
    // Both tests are needed: "12a" parses as 12 without an error, but `end` stops at the "a", so
    // the text is refused and the old cue stays.
    if (error == std::errc() && end == text.data() + text.size()) {
      CueSheetName = static_cast<BuildinBgmSheet::BgmSheetAndCueName>(cue);
      Restart = bgm->restart_flg;
    } else {
      LogWarning("The music \"{}\" of \"{}\" is no number; the cue before it plays", text,
                 bgm->scene);
    }
  }
  SoundPath = BuildinBgmSheet::GetString(CueSheetName);
}

void EventSoundPlayer::StartAutoPlay() {
  if (AutoPlay) StartRoutine(PlayBgm());
}

void EventScene::Describe(Schema<EventScene>& schema) {
  schema.Optional("_soundPlayer", &EventScene::_soundPlayer);
}

void EventScene::LeaveWithoutEvent(std::string_view kindName) {
  // Every way in makes an event active first, so only a broken way in gets here.
  LogError("A {} event's scene opened with no active event", kindName);
  MyPageScene::ChangeScene();
}

void EventScene::Begin(std::shared_ptr<const EventRecord> record) {
  _status = SceneStatus::Busy;
  // Record() dereferences this pointer, so it may be called only after Begin has stored an event.
  _record = std::move(record);
}

void EventScene::SetUpHeaderUI(bool backButton, bool menuButton, std::string mainName,
                               Callback<> cb) {
  const Ref<HeaderController> header = UIManager::Instance().Header();
  if (!header) {
    LogWarning("An event's scene has no header to set up");
    return cb();
  }
  // Saved before `mainName` is moved away below. The back step starts empty, so one from an
  // earlier setup is not carried over.
  _headerSetup = {backButton, menuButton, mainName, {}};
  header->SetUpHeaderUIImmidiate(backButton, menuButton, std::move(mainName), std::move(cb));
  header->AdjustTitleWidth();
  header->SetOnClickMenu({this, &EventScene::ShowMenuModal});
  header->Object().SetActive(true);
  _hasHeader = true;
}

void EventScene::DeleteHeaderUI() {
  if (!std::exchange(_hasHeader, false)) return;
  StartRoutine(UIManager::Instance().DeleteHeader());
}

// Starts the music only if the player's AutoPlay is set, whereas PlayBgm starts it regardless.
// Both do nothing without a player or a record.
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
  // The story played over the scene takes the bars away; the back step set on the header since
  // it was set up goes with it, so it is kept.
  if (const auto header = UIManager::Instance().Header(); header && _hasHeader) {
    // Must be read before the story removes the header, since the controller may have set the back
    // step directly on it.
    _headerSetup.onClickBack = header->OnClickBack();
  }
  Object().SetActive(false);
  ShowBars(false);
}

void EventScene::ReActiveView() {
  Object().SetActive(true);
  StartRoutine(ShowAgain());
}

Routine EventScene::ShowAgain() {
  IUIManager& ui = UIManager::Instance();
  UIManager::Instance().ShowLoadingDisplay({}, SandTimerOption::Disable);
  co_await ui.CreateFooter();
  // A header that outlived the story is left as it is, and a scene that had none gets none.
  if (_hasHeader && !ui.Header()) {
    co_await ui.CreateHeader();
    // A copy is needed because SetUpHeaderUI overwrites `_headerSetup` and empties its back step,
    // which is still wanted two lines below.
    const HeaderSetup setup = _headerSetup;
    SetUpHeaderUI(setup.backButton, setup.menuButton, setup.mainName);
    if (setup.onClickBack) ui.Header()->SetOnClickBack(setup.onClickBack);
  }
  ShowBars(true);
  InitBgm(DefaultBgmState);
  // Comes last, so the screen is uncovered only after the bars are back and the music has been
  // chosen.
  Reveal();
}

void EventScene::PlayDigestStory(const Template& player, std::string ticketCd,
                                 Callback<> afterShown) {
  const Ref<EventScene> root = this;
  UIManager::Instance().FadeOut(
      {this,
       [root, player, ticketCd = std::move(ticketCd), afterShown = std::move(afterShown)] {
         GetSound().Stop(SoundChannelKind::Voice);
         const auto digest = player.Instantiate<SimpleDigestStoryPlayer>();
         // The scene is hidden inside the fade's callback, so the player does not see it vanish.
         root->InactiveView();
         digest->Play(ticketCd, UserConfig::GetNickname(""), {root, [root, afterShown] {
                                                                // ReActiveView only starts the ShowAgain routine, so
                                                                // `afterShown` can run while the bars are still
                                                                // being rebuilt.
                                                                root->ReActiveView();
                                                                if (afterShown) afterShown();
                                                              }});
       }},
      SandTimerOption::Disable);
}

}  // namespace meridian::events
