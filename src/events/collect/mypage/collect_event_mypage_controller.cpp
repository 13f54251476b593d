/*
 * Runs the collect event's my page and the two dialogs it opens. Start gathers the event, the
 * voice table and the player's status, sends a player without a partner to the partner choice, and
 * otherwise hands over to SetUP, which loads the packages, fills the widgets and reveals the page.
 * The status, event and server time stay in members, because the button handlers and the item
 * dialog read them later. Pictures mostly load in routines of their own, so the texts don't wait
 * for them.
 */
#include "events/collect/mypage/collect_event_mypage_controller.h"

#include "core/screen.h"
#include "events/collect/bonus_data_loader.h"
#include "events/collect/collect_event_entries.h"
#include "events/collect/collect_event_manager.h"
#include "events/collect/collect_kit.h"
#include "events/collect/frame/collect_event_scene.h"
#include "events/collect/touch/touch_game_scene.h"
#include "events/common/assets_loader.h"
#include "events/common/fever/fever_utility.h"
#include "events/common/formatter.h"
#include "events/common/frame/event_voices.h"
#include "events/common/frame/scene_move.h"
#include "events/common/requests/error_handler.h"
#include "events/common/requests/event_action.h"
#include "events/common/views/banners.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/itembox/partner/change_partner_controller.h"
#include "scenes/minigame/minigame_entries.h"
#include "scenes/shop/shop_entries.h"
#include "scenes/story/story_scene_controller.h"
#include "sound/mixer_sound_sub_system.h"
#include "sound/voice.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian::collect_event {

MERIDIAN_COMPONENT(CollectEventChangedPartnerGuideModal);
MERIDIAN_COMPONENT(CollectEventMypageCollectItemModal);
MERIDIAN_COMPONENT(CollectEventMypageController);

namespace {

constexpr char kGuideFolder[] = "common/changed_partner_guide/";

/// A fever's badge: its multiplier from 2 up to 5; none below 2.
void ShowFeverBadge(Ref<GameObject> badge, const events::ItemFever* fever,
                    float events::ItemFever::* coefficient) {
  // A template may leave the badge out; then there is nothing to switch.
  if (!badge) return;
  // No fever counts as 0 and hides the badge. A coefficient of 7 is capped to 5, while 2.5 passes
  // the test below and is shown as 2, since the cast to int drops the fraction.
  const float rate = fever ? std::min(fever->*coefficient, 5.f) : 0;
  badge->SetActive(rate >= 2);
  if (rate < 2) return;
  if (const auto text = badge->GetComponentInChildren<Text>()) {
    text->SetText(Localize("COLLECT_EVENT_COLLECT_ITEM_FEVER_RATE", static_cast<int>(rate)));
  }
}

/// A picture of the event's folder in place of the template's; without it the template's stays.
/// The my page's button to the how-to-collect dialog and the dialog's faces are such pictures.
Routine LoadFace(PackageDataRequest package, std::shared_ptr<const events::ItemEvent> mst,
                 Ref<Image> image, std::string path) {
  // The event, image and path are parameters by value, so the routine keeps its own copies while
  // it waits here, even after the caller's are gone.
  const Sprite sprite = co_await events::AssetsLoader::LoadSpriteSync(package, *mst, path);
  // The image is tested only after the wait, because it may have gone with its dialog or scene in
  // the meantime.
  if (!image) co_return;
  if (!sprite) {
    LogWarning("The event {} has no picture \"{}\"; the theme's stands in", mst->event_cd, path);
    co_return;
  }
  image->SetSprite(sprite);
  // Activating comes last, so an image that the template keeps hidden appears only together with
  // its picture.
  image->Object().SetActive(true);
}

}  // namespace

void CollectEventChangedPartnerGuideModal::Describe(
    Schema<CollectEventChangedPartnerGuideModal>& schema) {
  using Self = CollectEventChangedPartnerGuideModal;
  schema.Inherit<Modal>();
  schema.Field("characterThumbnail", &Self::characterThumbnail);
  schema.Field("characterMessage", &Self::characterMessage);
  schema.Field("collectItemThumbnail", &Self::collectItemThumbnail);
  schema.Field("collectItemName", &Self::collectItemName);
  schema.Field("collectItemDescription", &Self::collectItemDescription);
  schema.Field("message", &Self::message);
  schema.Handler("OnClickButton", &Self::OnClickButton);
}

// Fills the dialog but doesn't show it; ShowFirstGuide does that on true and destroys the dialog
// on false. Both pictures are awaited before true is returned, so the dialog isn't shown while
// they are still loading.
Task<bool> CollectEventChangedPartnerGuideModal::Init(
    PackageDataRequest package, std::shared_ptr<const events::ItemEvent> mst) {
  const auto text = co_await events::AssetsLoader::LoadChangedPartnerGuide(package, *mst);
  // A missing file and a text that doesn't parse as an object both end up as an empty `file`, and
  // so as false before any widget has been touched.
  const auto file = text ? Json::TryParseObject(*text) : std::nullopt;
  if (!file) {
    LogWarning("The event {} has no partner-changed guide", mst->event_cd);
    co_return false;
  }
  const JsonObject guide = file->GetAsDictionary("changed_partner_guide");
  SetTitle(guide.GetAsString("title"));
  characterMessage->SetText(guide.GetAsString("chara_message_text"));
  collectItemName->SetText(mst->collect_item_name);
  collectItemDescription->SetText(guide.GetAsString("item_description"));
  message->SetText(guide.GetAsString("message"));
  // The guide names its pictures without folder or extension: a "chara_thumbnail" of "smile"
  // becomes "common/changed_partner_guide/smile.png".
  co_await events::AssetsLoader::SyncLoadSprite(
      package, *mst, characterThumbnail,
      kGuideFolder + guide.GetAsString("chara_thumbnail") + ".png");
  co_await events::AssetsLoader::SyncLoadSprite(
      package, *mst, collectItemThumbnail,
      kGuideFolder + guide.GetAsString("item_thumbnail") + ".png");
  co_return true;
}

void CollectEventMypageCollectItemModal::Describe(
    Schema<CollectEventMypageCollectItemModal>& schema) {
  using Self = CollectEventMypageCollectItemModal;
  schema.Inherit<Modal>();
  // These six images are optional, in step with Init, which skips a face whose image is null.
  schema.Optional("storyButtonImage", &Self::storyButtonImage);
  schema.Optional("minigameButtonImage", &Self::minigameButtonImage);
  schema.Optional("missionButtonImage", &Self::missionButtonImage);
  schema.Optional("shopButtonImage", &Self::shopButtonImage);
  schema.Optional("combinedsaleButtonImage", &Self::combinedsaleButtonImage);
  schema.Optional("descriptionImage", &Self::descriptionImage);
  schema.Field("storyButtonFever", &Self::storyButtonFever);
  schema.Field("minigameButtonFever", &Self::minigameButtonFever);
  schema.Field("missionButtonFever", &Self::missionButtonFever);
  schema.Handler("OnClickButton", &Self::OnClickButton);
}

void CollectEventMypageCollectItemModal::Init(const JsonObject& userStatus,
                                              const PackageDataRequest& package,
                                              std::shared_ptr<const events::ItemEvent> mst,
                                              Component& host, int64_t timestamp) {
  // The parameter is moved from here, so everything below must read the member `_mst`. Without an
  // event the dialog keeps its template texts, and OnClickButton still copes, as it tests `_mst`
  // for the set sale.
  _mst = std::move(mst);
  if (!_mst) return;
  userStoryStatus = userStatus.GetAsInt("story_status");
  SetTitle(Localize("COLLECT_EVENT_MENU_MODAL_TITLE_2", _mst->collect_item_name));
  const std::pair<Ref<Image>, const char*> faces[] = {
      {storyButtonImage, "scenes/mypage/collect/story.png"},
      {minigameButtonImage, "scenes/mypage/collect/minigame.png"},
      {missionButtonImage, "scenes/mypage/collect/mission.png"},
      {shopButtonImage, "scenes/mypage/collect/shop.png"},
      {combinedsaleButtonImage, "scenes/mypage/collect/combinedsale.png"},
      {descriptionImage, "scenes/mypage/collect/description.png"},
  };
  // The loads run on `host` and aren't awaited, so Init returns at once and the caller can show
  // the dialog while pictures are still arriving. Each routine gets its own share of the event.
  for (const auto& [image, path] : faces) {
    if (image) host.StartRoutine(LoadFace(package, _mst, image, path));
  }
  // A fever of both kinds counts for each way only where the event's kit says so.
  const events::ItemFever* story = events::FeverUtility::FindActiveStoryFever(*_mst, timestamp);
  const events::ItemFever* minigame =
      events::FeverUtility::FindActiveMinigameFever(*_mst, timestamp);
  ShowFeverBadge(storyButtonFever, story, &events::ItemFever::coefficient_story);
  ShowFeverBadge(minigameButtonFever, minigame, &events::ItemFever::coefficient_minigame);
  // Missions have no fever of their own: they take the story fever and its coefficient, so this
  // badge and the story badge show the same number.
  ShowFeverBadge(missionButtonFever, story, &events::ItemFever::coefficient_story);
}

// The index is the button's position as the template passes it, so the order of the buttons there
// and the cases here must change together.
void CollectEventMypageCollectItemModal::OnClickButton(Ref<Modal>, int buttonIndex) {
  switch (buttonIndex) {
    case 0:  // Stories.
    case 2:  // Missions, which go with the stories.
      return GoToStoryListOrChangePartner();
    case 1:
      return MinigameTopEntry::ChangeScene();
    case 3:
      return ItemShopEntry::ChangeScene();
    case 4:
      if (_mst) events::SceneMove::MoveToCombinedsaleScene(*_mst);
      return;
    default:
      // Any index without a case closes the dialog. The cases above move to another scene and
      // don't close it themselves.
      Close();
  }
}

// A player who has left the prologue behind reads on in the chapters; else she first picks whom.
void CollectEventMypageCollectItemModal::GoToStoryListOrChangePartner() const {
  // The status stays 0 until Init has run with an event, and every value but 2 leads to the
  // partner choice.
  if (userStoryStatus == 2) return story::StorySceneController::ChangeScene();
  ChangePartnerController::ChangeScene();
}

void CollectEventMypageController::Describe(Schema<CollectEventMypageController>& schema) {
  using Self = CollectEventMypageController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("bannerController", &Self::bannerController);
  schema.Field("bonusDataLoader", &Self::bonusDataLoader);
  schema.Field("routeImage", &Self::routeImage);
  // Optional because SetUP tests this image for null before it loads a face into it; the other
  // images here are used without such a test.
  schema.Optional("collectItemButtonImage", &Self::collectItemButtonImage);
  schema.Field("feverRibbon", &Self::feverRibbon);
  schema.Field("bandBackgroundImage", &Self::bandBackgroundImage);
  schema.Field("bandText", &Self::bandText);
  schema.Field("selfRankingText", &Self::selfRankingText);
  schema.Field("routeNameText", &Self::routeNameText);
  schema.Field("voiceMessageText", &Self::voiceMessageText);
  schema.Field("collectItemImage", &Self::collectItemImage);
  schema.Field("haveCollectItemCountLabel", &Self::haveCollectItemCountLabel);
  schema.Field("haveCollectItemCount", &Self::haveCollectItemCount);
  schema.Field("totalTouchCount", &Self::totalTouchCount);
  schema.Field("nextCollectionBonusImage", &Self::nextCollectionBonusImage);
  schema.Field("nextTouchCount", &Self::nextTouchCount);
  schema.Field("goToTouchGameButton", &Self::goToTouchGameButton);
  schema.Field("_changedPartnerGuideModal", &Self::_changedPartnerGuideModal);
  schema.Field("_collectItemModal", &Self::_collectItemModal);
  schema.Handler("OnClickShopButton", &Self::OnClickShopButton);
  schema.Handler("OnClickMenuButton", &Self::OnClickMenuButton);
  schema.Handler("OnClickRankingButton", &Self::OnClickRankingButton);
  schema.Handler("OnClickMessagePanel", &Self::OnClickMessagePanel);
  schema.Handler("OnClickChangePartnerButton", &Self::OnClickChangePartnerButton);
  schema.Handler("OnClickGoToTouchGameButton", &Self::OnClickGoToTouchGameButton);
  schema.Handler("OnClickCollectItemButton", &Self::OnClickCollectItemButton);
}

// Each step needs the one before it: the scene component must be ready before the active event is
// asked for, and the event's data goes into the status request. Every early return leaves the page
// unrevealed, because Reveal is called only at the end of SetUP.
Routine CollectEventMypageController::Start() {
  co_await _eventComponent->UntilReady();
  _mst = CollectEventManager::Instance().ActiveEvent();
  if (!_mst) co_return ReturnToTitle();
  // The partner's words when the stage she stands at has none of its own.
  const auto voices = co_await RequestMaster(
      this, {"voice/mst"}, events::ErrorHandler::CommonHandler(events::kCollectKit));
  if (!voices) co_return;  // A notice leads to the title.
  _voices = voices->GetObject("voice/mst");
  // Both statuses come in one reply: the plain one is kept for the item dialog, the event's own
  // one drives the page. One timestamp therefore fits both.
  const auto reply = co_await RequestUser(
      this,
      {{"user/status", {}}, events::EventAction(events::ActionNames::CollectUserStatus, *_mst)});
  if (!reply) co_return;  // The period's notice leads to the title.
  _userStatus = reply->GetObject("user/status");
  _timestamp = reply->GetTimestamp();
  UserStatus status(reply->GetObject(events::ActionNames::CollectUserStatus));
  // An empty route code means that no partner has been chosen. This must be settled before SetUP,
  // which builds the background's path from the code.
  if (status.touch_select_route_cd.empty()) {
    co_return CollectEventChangePartnerEntry::ChangeScene();
  }
  co_await SetUP(std::move(status), reply->GetTimestamp());
}

// Fills the page from the status, which it takes over. Widgets are set before the wait for the
// bonus data, and the page is revealed only after everything that is awaited here has finished.
Routine CollectEventMypageController::SetUP(UserStatus status, int64_t timestamp) {
  // The status must be stored before the voice is chosen, since ChooseMypageVoice reads it through
  // `_status`.
  _status = std::move(status);
  _voice = ChooseMypageVoice(*_mst, *_status, _voices);
  // The style, the pictures and the cue sheets below all come from these four packages, so nothing
  // may use them before this wait is over. If the load fails, the setup stops here.
  if (!co_await LoadPackage(
          {_package, _packageVoiceEvent, _packageVoiceCommon, _packageVoiceStory})) {
    co_return;
  }
  const events::Style style =
      events::Style::FromFile(co_await events::AssetsLoader::LoadStyle(_package, *_mst));
  events::UseEventVoices(_packageVoiceEvent);
  _packageVoiceCommon.AddCueSheet();
  _packageVoiceStory.AddCueSheet();
  if (bannerController) {
    StartRoutine(
        bannerController->InitBanners(events::kCollectKit, *_mst, _package, style.banner, true));
  }

  // A reference into `_status`, valid as long as `_status` isn't replaced while this routine runs.
  const std::string& route = _status->touch_select_route_cd;
  // The sample draws each partner into his background, whatever the style asks.
  events::AssetsLoader::LoadSprite(_package, *_mst, routeImage,
                                   "scenes/mypage/bgs/" + route + ".png", *this);
  // A code that the event doesn't list gives null, and the name is then left blank; the background
  // is still asked for by the code.
  const Route* chosen = _mst->FindRouteByRouteCode(route);
  routeNameText->SetText(chosen ? chosen->route_name : "");
  selfRankingText->SetText(_status->DisplayRank());
  if (collectItemButtonImage) {
    StartRoutine(LoadFace(_package, _mst, collectItemButtonImage, "scenes/mypage/collect_btn.png"));
  }
  // The ribbon is judged by the server's time from the reply, not by the device's clock.
  feverRibbon->SetActive(events::FeverUtility::InAnyFever(*_mst, timestamp));
  events::AssetsLoader::LoadSprite(_package, *_mst, collectItemImage, "common/collect_item.png",
                                   *this);
  const MypageCounts counts = CountsOf(*_mst, *_status);
  haveCollectItemCountLabel->SetText(
      Localize("COLLECT_EVENT_MYPAGE_TAB_TITLE_1", _mst->collect_item_name));
  haveCollectItemCount->SetText(
      Localize("COLLECT_EVENT_MYPAGE_TAB_TITLE_5", counts.have, _mst->unit));
  totalTouchCount->SetText(Localize("COLLECT_EVENT_MYPAGE_TAB_TITLE_6", counts.totalTouches));
  // An empty bonus code means that no reward is left ahead, so a text of its own replaces a count
  // that would read as 0 touches to go.
  nextTouchCount->SetText(
      _status->collect_bonus_cd.empty()
          ? Localize("COLLECT_EVENT_MYPAGE_NO_NEXT_BONUS")
          : Localize("COLLECT_EVENT_MYPAGE_TAB_TITLE_7", counts.touchesToNextBonus));
  // With no items in hand the way to the touch game can't be pressed.
  goToTouchGameButton->SetInteractable(counts.have > 0);
  bandBackgroundImage->SetColor(style.band_base.background_color);
  bandText->SetColor(style.band_base.font_color);
  bandText->SetText(events::Formatter::FormatBasicEventPeriod(*_mst));
  voiceMessageText->SetText(_voice.messageText);

  // LoadItemThumbnail relies on the loader's data, so the routine waits until it reports Done. The
  // first guide, the footer and Reveal come after this line and wait as well.
  co_await Until(
      [this] { return bonusDataLoader->GetInitStatus() == BonusRewardSource::InitStatus::Done; });
  // Without a next reward the image keeps what the template gave it.
  if (const auto item = NextCollectionBonusItem(*_mst, *_status)) {
    StartRoutine(bonusDataLoader->LoadItemThumbnail(nextCollectionBonusImage, *item));
  }
  const auto param = GetSceneParam<CollectEventMypageEntry::SceneParam>();
  // The scene parameter may be absent, which counts as not the first time. The guide is started
  // and not awaited, so a slow or missing guide doesn't hold back Reveal.
  if (param && param->isFirstTime) StartRoutine(ShowFirstGuide());
  co_await SetUpFooter();
  // PostFadeIn is handed over, not called, so the partner's greeting is left to Reveal and isn't
  // spoken during the setup.
  Reveal({this, &CollectEventMypageController::PostFadeIn});
}

// The dialog has to exist before Init can fill its widgets, so it is created first and removed
// again when Init finds no guide for the event.
Routine CollectEventMypageController::ShowFirstGuide() {
  const auto guide = CreateDialog<CollectEventChangedPartnerGuideModal>(_changedPartnerGuideModal);
  if (!guide) co_return;
  if (co_await guide->Init(_package, _mst)) {
    guide->Show();
  } else {
    guide->Destory();
  }
}

void CollectEventMypageController::PostFadeIn() { PlayVoice(); }

// Shared by the greeting and by a press on the message panel, which repeats the line. A voice
// without a sound name stays silent, and its text is shown all the same.
void CollectEventMypageController::PlayVoice() {
  if (!_voice.soundName.empty()) Speak(_voice.soundName);
}

// Leads to the set sale, as button 4 of the item dialog does, and not to the item shop of button
// 3. The press does nothing until Start has found the event.
void CollectEventMypageController::OnClickShopButton() {
  if (_mst) events::SceneMove::MoveToCombinedsaleScene(*_mst);
}

void CollectEventMypageController::OnClickMenuButton() { _eventComponent->ShowMenuModal(); }

void CollectEventMypageController::OnClickRankingButton() {
  CollectEventRankingEntry::ChangeScene();
}

void CollectEventMypageController::OnClickMessagePanel() { PlayVoice(); }

void CollectEventMypageController::OnClickChangePartnerButton() {
  CollectEventChangePartnerEntry::ChangeScene();
}

void CollectEventMypageController::OnClickCollectItemButton() {
  const auto modal = CreateDialog<CollectEventMypageCollectItemModal>(_collectItemModal);
  if (!modal || !_mst) return;
  // This page is the host, so the picture loads run on it and not on the dialog. The status and
  // time are those of Start's request: a fever that begins afterwards isn't marked until the page
  // is loaded again.
  modal->Init(_userStatus, _package, _mst, *this, _timestamp);
  modal->Show();
}

// The handler returns at once; the waiting before the scene change needs a routine.
void CollectEventMypageController::OnClickGoToTouchGameButton() { StartRoutine(GotoTouchGame()); }

Routine CollectEventMypageController::GotoTouchGame() {
  // The cover must be finished before the scene changes, hence the wait.
  co_await CoverScreen();
  touch_game::CollectEventTouchGameSceneController::ChangeScene();
}

}  // namespace meridian::collect_event
