/*
 * Runs the title screen from the first fade-in until the player leaves it. Start prepares the
 * buttons, shows the attention pages or resets the sound, and hands over to the terms check, whose
 * callback starts the network part: identifiers, game start, user status, loading tips. The title
 * appears only when these replies are usable, with the title call first and the music after it. A
 * failed request ends the chain quietly, because a notice is already leading back to this scene.
 * What the replies say about bans and lost accounts is gathered in ApplyGameStart, and the loss is
 * told later, when the title shows.
 */
#include "core/title/title_scene.h"

#include "core/ad_utility.h"
#include "core/const.h"
#include "core/core_manager.h"
#include "core/debug/debug_mode.h"
#include "core/download/down_loading_paging_control.h"
#include "core/meridian_app_manager.h"
#include "core/movie/opening_movie_control.h"
#include "core/screen.h"
#include "core/support_page.h"
#include "core/title/game_start_request.h"
#include "core/title/required_data.h"
#include "core/title/tutorial_scene_branch.h"
#include "core/ui_manager/loading_tips.h"
#include "core/ui_manager/ui_manager.h"
#include "core/user/user_config.h"
#include "core/user/user_identifier.h"
#include "foundation/log.h"
#include "net/client_conf.h"
#include "net/response_cache.h"
#include "platform/controls/button.h"
#include "platform/device/crash_reports.h"
#include "platform/graphics/canvas_group.h"
#include "platform/reactive/observable.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "resources/resource_data_manager.h"
#include "scenes/notices/adverts/kiln_ads_util.h"
#include "scenes/notices/ban/banned_notice_modal_controller.h"
#include "scenes/notices/promotion/hl_round_manager.h"
#include "scenes/notices/terms/team_of_service_manager.h"
#include "scenes/profile/account/account_bind_control.h"
#include "scenes/profile/take_over/take_over_control.h"
#include "sound/buildin_sheets.h"
#include "sound/mixer_sound_sub_system.h"
#include "sound/voice.h"
#include "ui/localize.h"
#include "ui/modal.h"

namespace meridian {
namespace {

constexpr char UserStatusminAction[] = "user/statusmin";
constexpr char LoadingTipsAction[] = "loadingtips/mst";
constexpr char kUnnamedPlayer[] = "新進用戶";
// The index that the modal handlers take as consent. With another index they only close the
// dialog.
constexpr int ModalButtonTypeOK = 1;

// In seconds.
constexpr float FadeTime = 0.5f;
constexpr float kFadeOutTime = 1;
constexpr float ShowAttentionTime = 2.5f;
constexpr float kPageSwapTime = 0.8f;
constexpr float kIdentityDelay = 1;
constexpr float kLogoDelay = 0.3f;
constexpr float ShowTitleTime = 1;
constexpr float ButtonTimeSpan = 2;
constexpr float kDebugModeHoldTime = 1;

Tween FadeIn(Ref<CanvasGroup> group) {
  return TweenAlpha(group, 1, FadeTime).SetEase(Ease::OutSine);
}

// The object is switched off only after the tween has ended, as switching it off earlier would cut
// the fade short.
Routine FadeOutAndHide(Ref<CanvasGroup> group) {
  co_await TweenAlpha(group, 0, kFadeOutTime).SetEase(Ease::OutSine);
  group->Object().SetActive(false);
}

/// Silences the last screen, and returns from the downloaded cue sheets to the shipped ones.
void ResetSound() {
  for (const auto kind : {SoundChannelKind::Voice, SoundChannelKind::Bgm, SoundChannelKind::Se}) {
    GetSound().Stop(kind);
  }
  for (const char* sheet : {Const::CueSeetName_BUILDIN_SE, Const::CueSeetName_BUILDIN_BGM}) {
    // The removal comes first, because the downloaded sheet is registered under the same name as
    // the shipped one.
    GetSound().RemoveCueSheet(sheet);
    GetSound().AddCueSheet(sheet);
  }
}

void StartBGM() {
  GetSound().Play(SoundChannelKind::Bgm, "BUILDIN_BGM/1001", true, SoundFadeSetting::CrossFade());
}

}  // namespace

MERIDIAN_COMPONENT(TitleScene);

void TitleScene::Describe(Schema<TitleScene>& schema) {
  using Self = TitleScene;
  schema.Field("_notice", &Self::_notice);
  schema.Field("_loading", &Self::_loading);
  schema.Field("_annotation", &Self::_annotation);
  schema.Field("_ReDownloadModal", &Self::_ReDownloadModal);
  schema.Field("_ReDownloadCompleteModal", &Self::_ReDownloadCompleteModal);
  schema.Field("_BannedNoticeModal", &Self::_BannedNoticeModal);
  schema.Field("_AccountLostModal", &Self::_AccountLostModal);
  schema.Field("_accountLostMessage", &Self::_accountLostMessage);
  schema.Field("_accountLostNote", &Self::_accountLostNote);
  schema.Field("_accountLostRestoreButton", &Self::_accountLostRestoreButton);
  schema.Field("_logo", &Self::_logo);
  schema.Field("_appliVersionAndFriendSearchCode", &Self::_appliVersionAndFriendSearchCode);
  schema.Field("_attention1Button", &Self::_attention1Button);
  schema.Field("_attention2Button", &Self::_attention2Button);
  schema.Field("_startButton", &Self::_startButton);
  schema.Field("_backgroundStartButton", &Self::_backgroundStartButton);
  schema.Field("_reDataDLButton", &Self::_reDataDLButton);
  schema.Field("_accountBindButton", &Self::_accountBindButton);
  schema.Field("_contactUsButton", &Self::_contactUsButton);
  schema.Field("_movieButton", &Self::_movieButton);
  schema.Field("_debugModeButton", &Self::_debugModeButton);
  // The take-over button, the dialogs and the debug button are registered here by name. The
  // remaining clicks get their listeners in ButtonsSetting.
  schema.Handler("OnPressDebugMode", &Self::OnPressDebugMode);
  schema.Handler("OnStartDebugMode", &Self::OnStartDebugMode);
  schema.Handler("OnClickTakeOverButton", &Self::OnClickTakeOverButton);
  schema.Handler("OnClickReDownloadInnerButton", &Self::OnClickReDownloadInnerButton);
  schema.Handler("OnClickReDownloadCompleteInnerButton",
                 &Self::OnClickReDownloadCompleteInnerButton);
  schema.Handler("OnClickAccountLostInnerButton", &Self::OnClickAccountLostInnerButton);
}

Routine TitleScene::Start() {
  KilnAdsUtil::Initialize();
  _debugModeButton->Object().SetActive(debug::kIsDebugBuild);
  GetAppliAndBuildVersion();
  ButtonsSetting();
  co_await RemoveBars();
  // Both ResetSound and the title call use the sound system, so nothing below may run before it is
  // ready.
  co_await Until([] { return GetSound().IsInitialized(); });
  UIManager::Instance().FadeIn();
  UIManager::Instance().InputOK();

  AppSceneManager& scenes = AppSceneManager::Instance();
  // Must be read before the history is cleared on the next line. The boot scene is in the history
  // when the player has just come from starting the game, and the clearing makes a later return to
  // the title take the other branch.
  const bool isFirstVisit = scenes.GetSceneHistory(Const::BootSceneName).has_value();
  scenes.ClearSceneHistory();
  if (isFirstVisit) {
    co_await ShowAttentionPages();
  } else {
    ResetSound();
  }
  CheckTerms();
}

void TitleScene::GetAppliAndBuildVersion() {
  // Kept in a field because ApplyGameStart builds the same label again, with the friend code
  // added. A version of 1.2.0 and a code version of 34 give "1.2.0 (34)".
  _appliVersionText = Format("{0} ({1})", Repository::GetVersion(), Repository::codeVersion);
  _appliVersionAndFriendSearchCode->SetText(_appliVersionText);
}

void TitleScene::ButtonsSetting() {
  // These stay dead until their moment comes: the attention buttons while WaitOnPage shows their
  // page, the start buttons when ShowTitle runs.
  for (const auto& button :
       {_attention1Button, _attention2Button, _startButton, _backgroundStartButton}) {
    button->SetInteractable(false);
  }
  _attention1Button->OnClick.AddListener(this, &TitleScene::OnClickAttention1);
  _attention2Button->OnClick.AddListener(this, &TitleScene::OnClickAttention2);

  // Lets the first click through and drops those that follow within ButtonTimeSpan, so that a
  // double tap does not open a scene or a page twice. Clicks at 0, 0.5 and 2.5 seconds run the
  // handler at 0 and at 2.5. Each button has its own span, so a click on one does not hold back
  // another.
  const auto bind = [this](Ref<Button> button, void (TitleScene::*handler)()) {
    Observe(button->OnClick).ThrottleFirst(ButtonTimeSpan).Subscribe(this, [this, handler] {
      (this->*handler)();
    });
  };
  bind(_backgroundStartButton, &TitleScene::OnStartButton);
  bind(_reDataDLButton, &TitleScene::OnClickReDownloadButton);
  bind(_accountBindButton, &TitleScene::OnClickAccountBindButton);
  bind(_contactUsButton, &TitleScene::OnClickContactUsButton);
  bind(_movieButton, &TitleScene::OnClickMovieButton);
}

Routine TitleScene::ShowAttentionPages() {
  _notice->Object().SetActive(true);
  co_await FadeIn(_notice);
  co_await WaitOnPage(_attention1Button, &_isSkipTap1);
  _annotation.at(0)->SetActive(false);
  _annotation.at(1)->SetActive(true);
  // Neither attention button reacts during the swap, so a late second tap on the first page does
  // not skip the second one unread.
  co_await Seconds(kPageSwapTime);
  co_await WaitOnPage(_attention2Button, &_isSkipTap2);
  // Input stays blocked during the fade. CheckTerms, which Start calls next, allows it again.
  UIManager::Instance().InputNG();
  co_await FadeOutAndHide(_notice);
}

Routine TitleScene::WaitOnPage(Ref<Button> skipButton, const bool* isSkipped) {
  const double end = Time::Now() + ShowAttentionTime;
  skipButton->SetInteractable(true);
  co_await Until([&] { return *isSkipped || Time::HasReached(end); });
  skipButton->SetInteractable(false);
}

void TitleScene::CheckTerms() {
  UIManager::Instance().InputOK();
  const Callback<> goOn(this, [this] { StartRoutine(AfterTeamOfService()); });
  // The first and the last callback are the same, so both of those outcomes go on to the network
  // part. The one between them ends the application.
  GetComponent<TeamOfServiceManager>()->CheckService(goOn, MeridianAppManager::FinishApplication,
                                                     goOn);
}

Routine TitleScene::AfterTeamOfService() {
  co_await Seconds(kIdentityDelay);
  // GameStartRequest copies the identifiers out of this manager when it builds its parameters, so
  // they have to be fetched before it is sent.
  co_await CoreManager::Instance().HlRoundManager().StartRequestHlRoundIds();
  AdUtility::Initialize();
  if (!co_await SendGameStartRequest()) co_return;  // A notice loads the title again.
  co_await FadeOutAndHide(_loading);
  co_await ShowTitle();
}

// Sends the requests one after another and stops at the first that fails. ApplyGameStart comes
// after the last of them, so a chain that breaks halfway changes neither the stored account nor
// the label, and opens no ban notice.
Task<bool> TitleScene::SendGameStartRequest() {
  co_await GameStartRequest::Request();
  if (!GameStartRequest::IsSucceeded()) co_return false;
  const auto status = co_await RequestRequiredData(this, UserStatusminAction);
  if (!status || !co_await RequestLoadingTips(status->GetTimestamp())) co_return false;
  _reDataDLButton->Object().SetActive(true);
  ApplyGameStart(GameStartRequest::Result(), status->GetObject(UserStatusminAction));
  co_return true;
}

Task<bool> TitleScene::RequestLoadingTips(std::int64_t timeStamp) {
  const auto reply = co_await RequestMaster(this, {LoadingTipsAction});
  if (!reply) co_return false;
  // RequestRequiredData accepts only a dictionary, but the tips are a list of rows. The shape is
  // therefore checked here, and a mismatch ends in the same notice and the same clearing of the
  // cache.
  if (!reply->GetData(LoadingTipsAction).IsArray()) {
    ReportMissingData(LoadingTipsAction);
    co_return false;
  }
  UIManager::Instance().SetLoadiingDisplayTipsMst({reply->GetRows(LoadingTipsAction), timeStamp});
  co_return true;
}

void TitleScene::ApplyGameStart(const JsonObject& result, const JsonObject& status) {
  // Before the name, which then comes from the account that the device answers to.
  UserTakeoverRecovery::RecoverPendingTakeOver(result.GetAsString("friend_search_code"));
  UserTakeoverRecovery::RecoveryAtPreMypage(status.GetAsString("nickname"));

  const JsonObject banned = result.GetAsDictionary("banned");
  const std::string banTitle = banned.GetAsString("notice_title");
  const std::string banMessage = banned.GetAsString("notice_message");
  // One of the two texts is enough to open the notice. Opening it does not end the method: the
  // account data below is applied as well.
  if (!banTitle.empty() || !banMessage.empty()) {
    _BannedNoticeModal->SetNoticeTitle(banTitle);
    _BannedNoticeModal->SetNoticeMessage(banMessage);
    _BannedNoticeModal->ShowModal({this, &TitleScene::OnClickContactUsButton});
  }

  // The reset comes first, so that the new code survives it.
  const std::string codeBefore = UserConfig::GetFrinendSearchCode();
  const bool isNewAccount = result.GetAsInt("init_user_flg") == 1;
  if (isNewAccount) UserConfig::ClearByInitUser();
  // A lost device id decides the message by itself, whether or not the server made a new account.
  // Otherwise a loss needs both a new account and an old code: init_user_flg 1 with a stored code
  // leads to a message, 1 without a stored code is simply a new player, and 0 means the account
  // was found. In the last two cases the key stays empty and TellOfLostAccount does nothing.
  if (UserIdentifier::HasLostId()) {
    _accountLossKey = "TITLE_DEVICE_ID_LOST_MESSAGE";
  } else if (isNewAccount && !codeBefore.empty() &&
             // The notice of the damaged save has told of that loss already.
             !Service<NoticeFlags>().HasSaveLost(UserIdentifier::GetUUID())) {
    // The device had played an account, which the server no longer gives it. The game's own
    // server keeps every account in its save on this device: one that the save has lost, no
    // take-over brings back.
    _isAccountGone = Service<NoticeFlags>().isSaveOnDevice;
    _accountLossKey =
        _isAccountGone ? "TITLE_ACCOUNT_NOT_IN_SAVE_MESSAGE" : "TITLE_ACCOUNT_NOT_FOUND_MESSAGE";
  }
  const std::string code = result.GetAsString("friend_search_code");
  UserConfig::SetFriendSearchCode(code);
  _appliVersionAndFriendSearchCode->SetText(
      Localize("APPLIVERSION_FRIENDSEARCHCODE", _appliVersionText, code));
  MeridianAppManager::SetLoginPromotionParam(result.GetAsArray("local_notice_list"));
  Service<CrashReports>().SetUserId(code);
}

void TitleScene::TellOfLostAccount() {
  // Held as a service and not as a member, so the mark outlives this scene object and a return to
  // the title does not repeat the dialog.
  struct Told {
    bool isTold = false;
  };
  // The exchange sets the mark and yields its old value in one step. The key is tested first, so a
  // visit with nothing to tell leaves the mark unset, and a loss found on a later visit is still
  // told.
  if (_accountLossKey.empty() || std::exchange(Service<Told>().isTold, true)) return;
  _accountLostMessage->SetText(Localize(_accountLossKey));
  if (_isAccountGone) {
    _accountLostNote->SetText(Localize("TITLE_ACCOUNT_NOT_IN_SAVE_NOTE"));
    _accountLostRestoreButton->Object().SetActive(false);
  }
  _AccountLostModal->Show();
}

void TitleScene::OnClickAccountLostInnerButton(Ref<Modal> modal, int index) {
  modal->Close();
  if (index == ModalButtonTypeOK) OnClickTakeOverButton();
}

Routine TitleScene::ShowTitle() {
  UIManager::Instance().InputOK();
  TellOfLostAccount();
  StartVoice();
  _startButton->SetInteractable(true);
  // The blinking never ends, so the tween is started without co_await. Waiting for it would keep
  // the lines below from running.
  TweenAlpha(_startButton->GetComponent<CanvasGroup>(), 1, ShowTitleTime)
      .SetEase(Ease::OutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
  _backgroundStartButton->SetInteractable(true);
  co_await Seconds(kLogoDelay);
  FadeIn(_logo);
}

void TitleScene::StartVoice() {
  _isVoiceStart = true;
  // A way out silences the call, and with it the cue for the music.
  AppSceneManager::Instance().OnLoadRefused.AddListener(this, [] {
    // If the title call had already ended by itself, its music is on and must not start over.
    // Otherwise the player stays on a title whose voice was cut off, and the music starts here
    // instead of in OnVoisePlayEnd.
    if (!GetSound().IsPlaying(SoundChannelKind::Bgm)) StartBGM();
  });
  // The name is stored and the listener attached before Play, so that the end of even a very short
  // call is recognised.
  _titlecallVoice = BuildinVoiceSheet::TitleCallVoice();
  _voiceListener = GetSound().ReplaceCompletionListener({this, &TitleScene::OnVoisePlayEnd});
  GetSound().Play(SoundChannelKind::Voice,
                  fmt::format("{}/{}", BuildinVoiceSheet::SHEET_NAME, _titlecallVoice));
}

void TitleScene::OnVoisePlayEnd(const std::string& tag) {
  // Other voices may end while the listener is attached, and they must not start the music. The
  // first match drops the listener, so one title call starts the music once.
  if (tag != _titlecallVoice) return;
  _voiceListener.Dispose();
  StartBGM();
}

void TitleScene::OnStartButton() {
  // Set by StartVoice and not cleared afterwards, so a start is accepted only once the title call
  // has been set going.
  if (!_isVoiceStart) return;
  TutorialSceneBranch::ChangeScene_Title();
  DismissVoice();
}

void TitleScene::OnClickTakeOverButton() {
  DismissVoice();
  TakeOverControl::ChangeScene();
}

void TitleScene::OnClickAccountBindButton() {
  DismissVoice();
  AccountBindControl::ChangeScene();
}

void TitleScene::OnClickMovieButton() { OpeningMovieControl::ChangeScene(ReturnToTitle); }

void TitleScene::OnClickContactUsButton() {
  DismissVoice();
  StartRoutine(ContactUs());
}

// Gives StartRoutine a routine to run and drops the result, as the title does the same whether or
// not the page opened.
Routine TitleScene::ContactUs() { co_await OpenSupportPage(this, kUnnamedPlayer); }

void TitleScene::OnPressDebugMode() { _debugModePressTime = Time::Now(); }

// The button is invisible, so a stray tap must not open the menu.
void TitleScene::OnStartDebugMode() {
  // A press noted at 5.0 seconds opens the menu from 6.0 on. A release at 5.4 does nothing.
  if (Time::HasReached(_debugModePressTime + kDebugModeHoldTime)) debug::OpenMenu();
}

void TitleScene::OnClickReDownloadButton() { _ReDownloadModal->Show(); }

void TitleScene::OnClickReDownloadInnerButton(Ref<Modal> modal, int index) {
  modal->Close();
  if (index != ModalButtonTypeOK) return;
  ResponseCacheManager::DeleteCacheAll();
  // When the deletion fails, the player gets the notice in place of the completion dialog, and so
  // is not led on to the download. The cached replies are gone by then in either case.
  if (!RunGuarded([] { ResourceDataManager::Instance().DeleteAllResource(); })) {
    return UIManager::Instance().ShowCanNotReadResourceNotice();
  }
  _ReDownloadCompleteModal->Show();
}

void TitleScene::OnClickReDownloadCompleteInnerButton(Ref<Modal> modal, int index) {
  modal->Close();
  if (index != ModalButtonTypeOK) return;
  DismissVoice();
  // The same scene that the start button leads to by way of TutorialSceneBranch, so the deleted
  // resources are fetched on the ordinary way into the game.
  DownLoadingPagingControl::ChangeScene();
}

}  // namespace meridian
