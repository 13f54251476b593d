/*
 * Loads the home screen and drives it until the player leaves. `Init` leads through `StartMyPage`
 * to `InitInsertWindow`, which fetches the data, keeps it in `_data`, fills parts of the screen,
 * queues the insert windows and opens the first. The steps after `KeepData` read `_data`, so none
 * of them may move before it. The card's message waits in a routine of its own until the windows
 * are done. The button handlers then lead to other scenes, and the story button can also end the
 * tutorial.
 */
#include "scenes/home/my_page_control.h"

#include "core/ad_utility.h"
#include "core/common_data.h"
#include "core/const.h"
#include "core/core_manager.h"
#include "core/screen.h"
#include "core/ui_manager/footer_controller.h"
#include "core/ui_manager/menu_popup.h"
#include "core/user/user_badge.h"
#include "core/user/user_config.h"
#include "events/notices/main_part_scene_component.h"
#include "events/notices/modeless_launcher.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/text/format.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/avatar/avatar_entries.h"
#include "scenes/home/banners/my_page_cunstom_scroll_view.h"
#include "scenes/home/card/my_page_card_control.h"
#include "scenes/home/fever_ribbons.h"
#include "scenes/home/my_page_bg_control.h"
#include "scenes/home/my_page_status_control.h"
#include "scenes/home/windows/offer_modals.h"
#include "scenes/itembox/itembox_entries.h"
#include "scenes/itembox/partner/change_partner_controller.h"
#include "scenes/minigame/minigame_entries.h"
#include "scenes/notices/news/news_modal.h"
#include "scenes/notices/notices_entries.h"
#include "scenes/notices/private/private_notice.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "scenes/story/prologue/tutorial_requests.h"
#include "scenes/story/story_scene_controller.h"
#include "sound/voice.h"
#include "ui/foremost_canvas_controller.h"

namespace meridian {
namespace {

constexpr int kChoosePartnerButtonNo = 5;
constexpr int kCardTab = 1;
constexpr float kDimmedAlpha = 0.5f;

// Asks for ten things in one request. Parts of the reply are read back under these same names, as
// `KeepData` does with "banner/list", so a name changed here must change there too.
RequestData MakeUserBatch() {
  return RequestData::User({"user/statusmin",
                            "user/mypage",
                            "loginstamp/get",
                            {"news/list", {{"category", ""}, {"page", 1}, {"limit", 20}}},
                            "banner/list",
                            "user/eventstatus",
                            "privatenews/list",
                            "collect/item/info",
                            "entryflash/get",
                            "kelpa/new48"});
}

}  // namespace

MERIDIAN_COMPONENT(MyPageControl);

// A key need not equal its member's name: `scrollTimer` maps to `_scrollTimer` and
// `_PowerMeterControl` to `_powerMeterControl`. Renaming a member should therefore leave its key
// alone.
void MyPageControl::Describe(Schema<MyPageControl>& schema) {
  schema.Field("_inTutorialDisableObjects", &MyPageControl::_inTutorialDisableObjects);
  schema.Field("_lockedButtons", &MyPageControl::_lockedButtons);
  schema.Field("_dimmedGraphics", &MyPageControl::_dimmedGraphics);
  schema.Field("scrollTimer", &MyPageControl::_scrollTimer);
  schema.Field("menuPupup", &MyPageControl::_menuPupup);
  schema.Field("_menuBadge", &MyPageControl::_menuBadge);
  schema.Field("privateNoticeButton", &MyPageControl::_privateNoticeButton);
  schema.Field("storyButton", &MyPageControl::_storyButton);
  schema.Field("ticketCountText", &MyPageControl::_ticketCountText);
  schema.Field("myPageStatusControl", &MyPageControl::_myPageStatusControl);
  schema.Field("_PowerMeterControl", &MyPageControl::_powerMeterControl);
  schema.Field("bannerScrollView", &MyPageControl::_bannerScrollView);
  schema.Field("_myPageCardControl", &MyPageControl::_myPageCardControl);
  schema.Field("newsModal", &MyPageControl::_newsModal);
  schema.Field("new48saleModal", &MyPageControl::_new48saleModal);
  schema.Field("roundModal", &MyPageControl::_roundModal);
  schema.Field("panelImage", &MyPageControl::_panelImage);
  schema.Field("_frameLeft", &MyPageControl::_frameLeft);
  schema.Field("_frameRight", &MyPageControl::_frameRight);
  schema.Field("_canvasScaler", &MyPageControl::_canvasScaler);
  schema.Field("_foremostCanvasController", &MyPageControl::_foremostCanvasController);
  schema.Field("_tutorialCard", &MyPageControl::_tutorialCard);
  schema.Field("_tutorialTakeover", &MyPageControl::_tutorialTakeover);
  schema.Field("_scenarioEventPromoteFeverModal", &MyPageControl::_scenarioEventPromoteFeverModal);
  schema.Field("_collectEventPromoteFeverModal", &MyPageControl::_collectEventPromoteFeverModal);
  schema.Handler("MenuInit", &MyPageControl::MenuInit);
  schema.Handler("ToLessonScene", &MyPageControl::ToLessonScene);
  schema.Handler("ToAvatarScene", &MyPageControl::ToAvatarScene);
  schema.Handler("ToItemBoxScene", &MyPageControl::ToItemBoxScene);
  schema.Handler("ToPrivateNoticeScene", &MyPageControl::ToPrivateNoticeScene);
  schema.Handler("ToGemShopScene", &MyPageControl::ToGemShopScene);
  schema.Handler("ToStoryScene", &MyPageControl::ToStoryScene);
  schema.Handler("OnInitInsertWindowNext", &MyPageControl::OnInitInsertWindowNext);
  schema.Handler("OnNewsModalClickButton", &MyPageControl::OnNewsModalClickButton);
}

Routine MyPageControl::Start() {
  Engine::Get().OnScreenChanged.AddListener(this, &MyPageControl::FitToScreen);
  FitToScreen();
  co_return;
}

// The card under a dialog's dimming holds still, so that those frames draw only what the dialog
// changes.
void MyPageControl::Update() {
  _myPageCardControl->HoldAnimation(_foremostCanvasController->IsActiveChildren());
}

void MyPageControl::OnDestroy() { DismissVoice(); }

void MyPageControl::FitToScreen() {
  FitControlsToScreen(*_canvasScaler);
  const Vec2 screen = _canvasScaler->GetComponent<Canvas>()->GetCoveredSize();
  // Half the screen's width, in units where the screen is as high as the standard height. Were
  // that height 1000, a screen of 1200 by 800 would give 1000 * 1200 / 1600 = 750. Only the ratio
  // of the sides counts, so the unit of `screen` does not matter.
  const float halfWidth = ScreenManager::StandardScreenHeight * screen.x / (2 * screen.y);
  for (const Ref<GameObject>& frame : {_frameLeft, _frameRight}) {
    frame->SetActive(IsWideScreen());
    frame->SetSizeDelta({halfWidth, frame->GetSizeDelta().y});
  }
}

Task<bool> MyPageControl::Init() {
  UserBadge& badges = CoreManager::Instance().UserBadge();
  // Subscribed before the refresh is requested, so that the total it brings reaches the menu
  // badge. The refresh itself is not awaited.
  badges.Total.Subscribe(this, [this](int total) { _menuBadge->SetActive(total > 0); });
  badges.RefreshRequest();
  co_return co_await StartMyPage();
}

Task<bool> MyPageControl::StartMyPage() {
  if (!co_await InitInsertWindow()) co_return false;

  ShowStatus();
  _bannerScrollView->SetScrollTimerMax(_scrollTimer);
  // Not awaited: it lasts until the insert windows are finished, and the screen is revealed only
  // after `Init` has returned.
  StartRoutine(TalkAfterInsertWindows());
  // Any tutorial state but the finished one hides these objects.
  if (GetTutorialId() != Const::TutorialEndId) SetAllActive(_inTutorialDisableObjects, false);
  co_return true;
}

Task<bool> MyPageControl::InitInsertWindow() {
  if (!co_await LoadData()) co_return false;
  KeepData();
  ShowPrivateNoticeButton();
  ShowBanners();
  co_await _myPageCardControl->Init(_data.cards, _data.statusmin, _data.labTimestamp);
  // Awaited so that the queue is complete before `Next` opens its first window.
  co_await QueueInsertWindows();
  _iiwController.Next();
  co_await ShowCollectEvent();
  co_await NextFrame();
  // Uncovering the screen would undo the cover behind which the flash's story is entered.
  co_return !_isLeaving;
}

Task<bool> MyPageControl::LoadData() {
  const RequestData mastersA =
      RequestData::Master({"collect/mst", "present/mst", "event/mst", "card/mst"});
  const RequestData mastersB =
      RequestData::Master({"chara/mst", "voice/mst", "item/mst", "avatar/mst"});
  // The three batches and the packages load side by side, so the wait is about that of the
  // slowest, not the sum of all.
  const RoutineHandle batches[] = {StartRoutine(Fetch(MakeUserBatch(), &_userApiResponse)),
                                   StartRoutine(Fetch(mastersA, &_masterApiResponse)),
                                   StartRoutine(Fetch(mastersB, &_masterApiResponse2))};
  const bool hasPackages = co_await LoadPackage(
      {_packTexBanner, _packTexLoginstamp, _packTexItem, _packTexAvatar, _packTexCard,
       _noPackPrefCard, _noPackTexCard, _packVoiceMypage, _packVoiceCommon});
  // The batches are joined even when a package has failed, since each of them writes to a member
  // of this object.
  for (const RoutineHandle& batch : batches) co_await batch;
  // Only the user batch and the packages decide the result; the master batches are waited for but
  // not counted.
  co_return _userApiResponse.IsSucceded() && hasPackages;
}

// `reply` is written after the wait, so it must point to something that is still there by then,
// such as the members that `LoadData` passes. Without an answer it is not touched.
Routine MyPageControl::Fetch(RequestData request, Response* reply) {
  const auto send = request.IsMasterApi ? RequestMaster : RequestUser;
  if (const auto answer = co_await send(this, request.RequestParams, {})) *reply = *answer;
}

void MyPageControl::KeepData() {
  // The user reply's timestamp becomes the one clock of this load: banners, private notices and
  // fever ribbons are judged by it, not by the device's time.
  _data = {.statusmin = _userApiResponse.GetObject("user/statusmin"),
           .mypage = _userApiResponse.GetObject("user/mypage"),
           .banner = _userApiResponse.GetObject("banner/list"),
           .new48status = _userApiResponse.GetObject("kelpa/new48"),
           .cards = _masterApiResponse.GetRows("card/mst"),
           .charactors = _masterApiResponse2.GetRows("chara/mst"),
           .labTimestamp = _userApiResponse.GetTimestamp()};
  for (const JsonObject& chara : _data.charactors) {
    UserConfig::SetCharaMstCharaName(chara.GetAsString("chara_cd"),
                                     chara.GetAsString("chara_name"));
  }
}

void MyPageControl::ShowPrivateNoticeButton() {
  const auto posts = _userApiResponse.GetObject("privatenews/list").GetAsArray("posts");
  // This method only switches the button on; without a started post the button stays as it was.
  if (PrivateNotice::ListStarted(posts, _data.labTimestamp).empty()) return;
  _privateNoticeButton->Object().SetActive(true);
}

void MyPageControl::ShowBanners() {
  // `home::Banner` is not the `event_top::Banner` of the event screen, although both are made from
  // the "banner/list" reply.
  for (const home::Banner& banner : home::Banner::Make(_data.banner, _data.labTimestamp)) {
    _bannerScrollView->MakeBannerObject(banner, this);
  }
  _bannerScrollView->Init(_packTexBanner);
}

void MyPageControl::ShowStatus() {
  _powerMeterControl->SetLessonPower(_data.statusmin.GetAsInt("stamina_point"));
  _myPageStatusControl->SetMoney(_data.statusmin.GetAsLong("gold"));
  _myPageStatusControl->SetMagicStone(_data.statusmin.GetAsLong("point"));
  _ticketCountText->SetText(FormatNumber(_data.statusmin.GetAsLong("remain_tickets"), "N0"));
  // The rest applies only while a partner has to be chosen: the story button gets another picture,
  // and the ticket count, already filled in, is hidden.
  if (!NeedsNewPartner()) return;
  _storyButton->GetImage()->SetSprite(Sprite::Load("Textures/ZEL_mypage_btn_story_new"));
  _ticketCountText->Object().SetActive(false);
}

Routine MyPageControl::ShowCollectEvent() {
  // `GetComponent` may find no ribbons, which `ShowFeverRibbons` accepts. The events are set up
  // either way, before the launcher runs.
  co_await SetUpAndShowFeverRibbons(GetComponent<CollectEventMainPartSceneComponent>(),
                                    _data.labTimestamp);
  co_await CollectEventModelessLauncher::Launch(this, _userApiResponse);
}

// Decides both the look of the story button in `ShowStatus` and its target in `ToStoryScene`, so
// that the two agree.
bool MyPageControl::NeedsNewPartner() const {
  return _data.mypage.GetAsInt("button_no") == kChoosePartnerButtonNo;
}

Routine MyPageControl::TalkAfterInsertWindows() {
  co_await NextFrame();
  // `StartMyPage` starts this routine only after the queue has been filled, so a queue that is
  // still empty is not taken for a finished one.
  co_await Until([this] { return _iiwController.IsFinish(); });
  _myPageCardControl->InitMessage();
}

// `MyPageScene` calls this after the footer's setup, so that the lock reaches the footer too, and
// before the reveal, so that the buttons do not change in view.
void MyPageControl::OnBeforeFadeIn() { SetButtonsEnable(!CommonData::Instance().IsStartupFlag); }

void MyPageControl::SetButtonsEnable(bool enable) {
  for (const Ref<Button>& button : _lockedButtons) button->SetInteractable(enable);
  // Enabling sets the alpha to 1 outright, not back to an earlier value.
  for (const Ref<Graphic>& graphic : _dimmedGraphics) graphic->SetAlpha(enable ? 1 : kDimmedAlpha);
  if (const auto footer = UIManager::Instance().Footer()) footer->SetInteractable(enable);
}

void MyPageControl::MenuInit() { _menuPupup->Show(); }
void MyPageControl::ToLessonScene() { MinigameTopEntry::ChangeScene(); }
void MyPageControl::ToAvatarScene() { AvatarTopEntry::ChangeScene(); }
void MyPageControl::ToItemBoxScene() { ItemBoxEntry::ChangeScene(kCardTab); }
void MyPageControl::ToPrivateNoticeScene() { PrivateNoticeEntry::ChangeScene(); }
void MyPageControl::ToGemShopScene() { GemShopRootController::ChangeScene(); }

void MyPageControl::ToStoryScene() {
  // Choosing a partner takes precedence: with `button_no` 5 this tap neither ends the tutorial nor
  // enters the story.
  if (NeedsNewPartner()) return ChangePartnerController::ChangeScene();
  UIManager::Instance().InputNG();
  StartRoutine(StartStory());
}

Routine MyPageControl::StartStory() {
  // The end of the tutorial is saved on the server first. Only after that succeeds are the
  // tracking and the unlocking done; on failure the startup flag stays as it is and the game
  // returns to the title.
  if (GetTutorialId() < Const::TutorialEndId) {
    if (!co_await story::SaveTutorialId::Request(this, Const::TutorialEndId)) {
      co_return ReturnToTitle();
    }
    AdUtility::TrackEndTutorial();
    CommonData::Instance().IsStartupFlag = false;
    SetButtonsEnable(true);
  }
  story::StorySceneController::ChangeScene();
}

}  // namespace meridian
