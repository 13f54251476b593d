/*
 * Runs the event's hub page, from the check of who may see it to its buttons, its partner's voice,
 * its bonus notices and its votes. Start fetches the status and either sends the player elsewhere
 * or hands it to SetUP, which loads and fills the page and ends by arranging PostFadeIn. The route
 * panel reports the length of its unlock effect through _secretOpenAnimSec, and both the voice and
 * the bonuses wait that long. The voting steps pass one shared _voteParam from the choice through
 * the confirmation to the request, and a fresh status then resets it.
 */
#include "events/scenario/mypage/scenario_event_mypage_controller.h"

#include "core/screen.h"
#include "core/ui_manager/ui_manager.h"
#include "core/user/user_config.h"
#include "events/common/assets_loader.h"
#include "events/common/bonus/bonus_get_modal.h"
#include "events/common/frame/event_voices.h"
#include "events/common/views/banners.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/common/utility.h"
#include "events/scenario/mypage/scenario_event_route_chara_view.h"
#include "events/scenario/partner/scenario_event_change_partner_controller.h"
#include "events/scenario/partner/scenario_event_change_partner_modals.h"
#include "events/scenario/partner/scenario_event_change_partner_models.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/scenario/scenario_event_manager.h"
#include "events/scenario/story/story_root_scene_controller.h"
#include "events/vote/vote_modals.h"
#include "foundation/log.h"
#include "foundation/text/game_formats.h"
#include "net/request.h"
#include "platform/animation/animator.h"
#include "platform/controls/button.h"
#include "platform/controls/slider.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventMypageRouteStatus);
MERIDIAN_COMPONENT(ScenarioEventMypageController);

namespace {

constexpr float kUnlockEffectSeconds = 5;
constexpr char kSceneName[] = "EventScenarioEventMypageScene";

/// Where the route's flag of an opened secret ending is kept: the place of its first character.
int SecretEndIndex(const ScenarioEvent& mst, const std::string& routeCode) {
  for (int index = 0; index < std::ssize(mst.event_chara); ++index) {
    // The first match wins, so a route with two figures still has a single flag, at the place of
    // the earlier one.
    if (mst.event_chara[index].event_route_cd == routeCode) return index;
  }
  return -1;
}

/// Votes are left, and someone to give them to.
bool CanVote(const ScenarioEvent& mst, const UserStatus& status) {
  const bool hasKeepers = mst.vote_chara_list && !mst.vote_chara_list->empty();
  // Votes already given are taken off the points earned: 120 points with 100 given leave 20 and
  // allow a vote, while 120 with 120 given do not.
  return hasKeepers && status.event_p - status.vote_parameter > 0;
}

/// Calls `then` once `seconds` have passed, unless its owner is gone by then.
Routine After(float seconds, Callback<> then) {
  co_await Seconds(seconds);
  then();
}

}  // namespace

void ScenarioEventMypageRouteStatus::Describe(Schema<ScenarioEventMypageRouteStatus>& schema) {
  using Self = ScenarioEventMypageRouteStatus;
  // The friend template gets the schema first; the lines below add only the pictures of endings
  // not cleared, the lock and its effect.
  DescribeRouteProgress(schema);
  schema.Field("notCurrentEndImageA", &Self::notCurrentEndImageA);
  schema.Field("notCurrentEndImageB", &Self::notCurrentEndImageB);
  schema.Field("notCurrentEndImageC", &Self::notCurrentEndImageC);
  schema.Field("lockImageC", &Self::lockImageC);
  schema.Field("lockOpenAnimTemplate", &Self::lockOpenAnimTemplate);
  schema.Field("rootCanvas", &Self::rootCanvas);
}

// Turns the masters, the status, the story list and the stored flag into one panel model, binds it
// to the view, then acts on the lock state that the model has chosen.
void ScenarioEventMypageRouteStatus::SetUP(const ScenarioEvent& mst, const UserStatus& status,
                                           const StoryList& storylist, float& secretOpenAnimSec) {
  const int index = SecretEndIndex(mst, status.event_route_cd);
  // Only a stored 1 counts as opened. The flag is read before the model is made, because the model
  // needs it to choose the lock state.
  const bool flagSet = UserConfig::GetScenarioEventSecretEndIsOpen(index) == 1;
  const MypageRouteStatus panel = MakeMypageRouteStatus(mst, status, storylist, flagSet);
  RouteProgressView{
      .marks = {statusImage1, statusImage2, statusImage3},
      .litMark = &activeStatusSprite,
      .clearMarks = {endClearImageA, endClearImageB, endClearImageC},
      .names = {endNameA, endNameB, endNameC},
      .images = {endImageA, endImageB, endImageC},
      .notClearedImages = {&notCurrentEndImageA, &notCurrentEndImageB, &notCurrentEndImageC},
      .hidesUnnamed = true}
      .Bind(panel);
  // Cleared before the early returns below, so the caller gets 0 whenever no effect starts.
  secretOpenAnimSec = 0;
  using Lock = MypageRouteStatus::Lock;
  if (panel.lock == Lock::Untouched) return;
  // Both remaining states pass here: Shown keeps the lock visible, and Opens hides it before the
  // effect takes its place.
  lockImageC->SetActive(panel.lock == Lock::Shown);
  if (panel.lock != Lock::Opens) return;

  // Stored as soon as the effect is due, so the next visit passes a set flag to the model.
  UserConfig::SetScenarioEventSecretEndIsOpen(index);
  GetSound().Play(SoundChannelKind::Se, "BUILDIN_SE/2099");
  const Ref<GameObject> effect = lockOpenAnimTemplate.Instantiate(rootCanvas);
  // The effect hangs under the root canvas, not under the ending's picture, so it has to be moved
  // to that picture by world position.
  effect->SetWorldPosition(endImageC->Object().GetWorldPosition());
  const Ref<Animator> animator = effect->GetComponentInChildren<Animator>();
  // The effect lasts as long as its animator's state. Without an animator, or with one that is not
  // playing or reports no length, 5 seconds are used, so the waits built on this value always have
  // a positive time.
  const float length = animator && animator->IsPlaying() && animator->GetStateLength() > 0
                           ? animator->GetStateLength()
                           : kUnlockEffectSeconds;
  // The object is removed after the same time that the caller is told to wait, so the voice and
  // the bonuses follow the effect.
  effect->Destroy(length);
  secretOpenAnimSec = length;
}

void ScenarioEventMypageController::Describe(Schema<ScenarioEventMypageController>& schema) {
  using Self = ScenarioEventMypageController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("bannerController", &Self::bannerController);
  schema.Field("backgroundPatternImage", &Self::backgroundPatternImage);
  schema.Field("backgroundImage", &Self::backgroundImage);
  schema.Field("logoImage", &Self::logoImage);
  schema.Field("routeImage", &Self::routeImage);
  schema.Field("routeCharaView", &Self::routeCharaView);
  schema.Field("balloonFever", &Self::balloonFever);
  schema.Field("bandBackgroundImage", &Self::bandBackgroundImage);
  schema.Field("bandText", &Self::bandText);
  schema.Field("voteButton", &Self::voteButton);
  schema.Field("bonusButton", &Self::bonusButton);
  schema.Field("bonusButtonSmall", &Self::bonusButtonSmall);
  schema.Field("eventPeriodText", &Self::eventPeriodText);
  schema.Field("selfRankingText", &Self::selfRankingText);
  schema.Field("staminaText", &Self::staminaText);
  schema.Field("eventParameterText", &Self::eventParameterText);
  schema.Field("currentRouteNameText", &Self::currentRouteNameText);
  schema.Field("voiceMessageText", &Self::voiceMessageText);
  schema.Field("voiceMessagePanel", &Self::voiceMessagePanel);
  schema.Field("staminaMeter", &Self::staminaMeter);
  schema.Field("routeStatus", &Self::routeStatus);
  schema.Field("storyButtonImage", &Self::storyButtonImage);
  schema.Field("initStorySprite", &Self::initStorySprite);
  schema.Field("simpleBonusGetModal", &Self::simpleBonusGetModal);
  schema.Field("voteCharaSelectModalTemplate", &Self::voteCharaSelectModalTemplate);
  schema.Field("voteResultModalTemplate", &Self::voteResultModalTemplate);
  // Handlers are registered under plain strings, so renaming a method does not change the name it
  // is known by here.
  schema.Handler("OnClickStoryButton", &Self::OnClickStoryButton);
  schema.Handler("OnTouchEndMinigameButton", &Self::OnTouchEndMinigameButton);
  schema.Handler("OnClickRankingButton", &Self::OnClickRankingButton);
  schema.Handler("OnClickBonusButton", &Self::OnClickBonusButton);
  schema.Handler("OnClickShopButton", &Self::OnClickShopButton);
  schema.Handler("OnClickHelpButton", &Self::OnClickHelpButton);
  schema.Handler("OnClickMenuButton", &Self::OnClickMenuButton);
  schema.Handler("OnClickVoteButton", &Self::OnClickVoteButton);
  schema.Handler("OnClickMessagePanel", &Self::OnClickMessagePanel);
}

// Each check needs the one before it: the scene must be ready, then the event known, then the
// status fetched. Only a player who has entered and has a route gets to SetUP.
Routine ScenarioEventMypageController::Start() {
  co_await _eventComponent->UntilReady();
  _mst = ScenarioEventManager::Instance().ActiveEvent();
  const auto status = co_await Utility::FetchUserStatus(this, *_mst);
  if (!status) co_return;  // The period's notice leads to the title.
  // Entry is tested before the route, so a player who lacks both goes to the event's top page and
  // not to the choice of partner.
  if (!status->entry_flg) co_return ScenarioEventTopEntry::ChangeScene();
  if (status->event_route_cd.empty()) {
    co_return ScenarioEventChangePartnerController::ChangeScene();
  }
  co_await SetUP(*status);
}

Routine ScenarioEventMypageController::SetUP(UserStatus status) {
  // Kept for the whole visit: the button handlers read this copy, and a later fetch after a vote
  // does not replace it.
  eventStatus = std::move(status);
  // The packages for present pictures are loaded together with the page's own, so they are at hand
  // when a bonus notice shows its reward.
  std::vector<PackageDataRequest> packages = _presentPictures.GetPackages();
  packages.insert(packages.end(), {_packageTextureChara, _packageTextureScenarioEvent,
                                   _packageVoiceEvent, _packageVoiceCommon, _packageVoiceStory});
  // If the load fails, set-up stops here and the page is never revealed.
  if (!co_await LoadPackage(packages)) co_return;
  const PackageTextureScenarioevent& package = _packageTextureScenarioEvent;
  // The style has to come first: the background, the figures, the band's colours and the banners
  // below all take their settings from it.
  style = events::Style::FromFile(co_await events::AssetsLoader::LoadStyle(package, *_mst));
  events::AssetsLoader::LoadSprite(package, *_mst, backgroundPatternImage, "common/bg_pattern.png",
                                   *this);
  co_await events::AssetsLoader::LoadBackgroundAndLogo(package, *_mst, style, backgroundImage,
                                                       logoImage, "scenes/mypage/bg.png");

  // A reference into eventStatus that is used across several waits; it stays good because
  // eventStatus is not assigned again after the start of this method.
  const std::string& route = eventStatus.event_route_cd;
  if (style.chara.use_chara) {
    std::vector<ScenarioEventRouteCharaView::RouteChara> charas;
    for (const EventChara* chara : RouteCharas(*_mst, route)) {
      charas.emplace_back(chara->base_no, chara->face_type);
    }
    // The flat picture is hidden before the figures are prepared, and comes back below if they
    // turn out to be missing.
    routeImage->Object().SetActive(false);
    if (co_await routeCharaView->Prepare()) {
      co_await routeCharaView->Create(charas, style.chara.color_dodge);
    }
  }
  // Reached in two ways: the style wants no figures, or it wants them and the view ended up with
  // none.
  if (!style.chara.use_chara || !routeCharaView->HasFigures()) {
    // Figures that cannot be drawn leave the route's flat picture in their place.
    routeImage->Object().SetActive(true);
    events::AssetsLoader::LoadSprite(package, *_mst, routeImage,
                                     "scenes/mypage/routes/" + route + ".png", *this);
  }
  bandBackgroundImage->SetColor(style.band_base.background_color);
  bandText->SetColor(style.band_base.font_color);
  bandText->SetText(_mst->title);
  events::UseEventVoices(_packageVoiceEvent);
  _packageVoiceCommon.AddCueSheet();
  _packageVoiceStory.AddCueSheet();
  // Made from the status just fetched. Until this line PlayVoice has no controller and returns an
  // empty text.
  _voiceController = std::make_unique<ScenarioEventMyPageVoiceController>(_mst, eventStatus);
  // Started without waiting for it, so the rest of the page is filled while the banners are still
  // being set up.
  StartRoutine(
      bannerController->InitBanners(events::kScenarioKit, *_mst, package, style.banner, true));

  eventPeriodText->SetText(Formatter::FormatBasicEventPeriod(*_mst));
  selfRankingText->SetText(eventStatus.DisplayRank());
  staminaText->SetText(std::to_string(eventStatus.stamina_point) + "/" +
                       std::to_string(Consts::UserConfig::MaxStaminaPoint));
  // The cast keeps the fraction: dividing two integers would give 0 for any stamina below the
  // maximum. Half the maximum sets the meter to 0.5.
  staminaMeter->SetValue(static_cast<float>(eventStatus.stamina_point) /
                         Consts::UserConfig::MaxStaminaPoint);
  eventParameterText->SetText(eventStatus.DisplayEventParameter());
  currentRouteNameText->SetText(Utility::CurrentRouteName(*_mst, eventStatus));
  balloonFever->SetActive(eventStatus.IsInFever());
  // After the ending the story button takes another picture, in step with OnClickStoryButton,
  // which then leads to the choice of partner.
  if (eventStatus.IsPostEnd()) storyButtonImage->SetSprite(initStorySprite);
  // The event's vote flag picks one of two sets: the vote button with the small bonus button, or
  // the large bonus button alone.
  voteButton->Object().SetActive(_mst->vote_flg);
  bonusButton->Object().SetActive(!_mst->vote_flg);
  bonusButtonSmall->Object().SetActive(_mst->vote_flg);
  voteButton->SetInteractable(CanVote(*_mst, eventStatus));
  *_voteParam = ElectEventVoteParam(eventStatus.event_p, eventStatus.vote_parameter);

  // The player's batch and the masters go out together.
  const auto replies = co_await RequestUserAndMaster(
      this,
      {EventAction(ActionNames::EventStoryList, *_mst, {{"event_route_cd", route}}),
       EventAction(ActionNames::EventUserMypagevisited, *_mst)},
      {"item/mst", "avatar/mst", "chara/mst", "card/mst", "present/mst", "letter/mst",
       "story/special"});
  if (!replies) co_return;  // A notice leads back to the title.
  _storyList = StoryList(replies->user.GetObject(ActionNames::EventStoryList));
  MypageVisitModel =
      UserMypagevisited(replies->user.GetObject(ActionNames::EventUserMypagevisited));
  // The masters must be added before PostFadeIn runs, since the bonus notices look up names,
  // counts and pictures here.
  _presents.Add(replies->master);
  // Needs the story list stored above, and writes _secretOpenAnimSec, which decides both branches
  // that follow.
  routeStatus->SetUP(*_mst, eventStatus, _storyList, _secretOpenAnimSec);
  if (_secretOpenAnimSec > 0) {
    // The unlock effect goes first; the voice waits for it.
    ShowVoiceMessage("");
    StartRoutine(After(_secretOpenAnimSec, {this, [this] { ShowVoiceMessage(PlayVoice()); }}));
  } else {
    ShowVoiceMessage(PlayVoice());
  }

  co_await SetUpFooter();
  if (_secretOpenAnimSec > 0) {
    // Input stays locked until the effect is over and the bonuses follow it.
    UIManager::Instance().FadeIn();
    // This wait has the same length as the voice's but starts after the footer is set up. The
    // other branch lets Reveal call PostFadeIn instead.
    StartRoutine(After(_secretOpenAnimSec, {this, &ScenarioEventMypageController::PostFadeIn}));
  } else {
    Reveal({this, &ScenarioEventMypageController::PostFadeIn});
  }
}

/// The bonuses just granted, one after another.
void ScenarioEventMypageController::PostFadeIn() {
  // A fresh queue for this visit; the notices are added first and only then is the first one
  // opened.
  iiwController = InitInsertWindowController();
  using SceneParam = ScenarioEventMypageEntry::SceneParam;
  // A visit without a scene parameter counts as one with no entry bonuses.
  const std::vector<std::string> entryCodes =
      GetSceneParam<SceneParam>().value_or(SceneParam()).entry_bonus_cd_list;
  for (const Bonus* bonus : BonusesToAnnounce(*_mst, entryCodes, MypageVisitModel.bonus_list)) {
    // The bonus is copied into the callback, so a notice opened later does not depend on the
    // pointer from the list.
    iiwController.Add({this, [this, shown = *bonus] { StartRoutine(ShowBonus(shown)); }});
  }
  iiwController.Next();
  UIManager::Instance().InputOK();
  // A later return to this history entry announces nothing again.
  AppSceneManager& scenes = AppSceneManager::Instance();
  const auto entry = scenes.GetLastSceneHistory();
  // Only an entry that belongs to this page is replaced. The new one is stored without a
  // parameter, so a return through it finds an empty list of entry bonuses.
  if (!entryCodes.empty() && entry && entry->sceneName == kSceneName) {
    scenes.DeleteLastSceneHistory();
    scenes.SetSceneHistory(kSceneName);
  }
}

// Picks the kind by the first list that is not empty and shows only that list's first element. The
// texts start out empty and are always set, so nothing from the template remains.
void BindBonusGetModal(events::SimpleBonusGetModal& modal, const Bonus& bonus,
                       const PresentCatalogue& presents, const PresentPictures& pictures) {
  modal.SetTitle(Localize("SCENARIO_EVENT_ENTRYBONUS_GET_MODAL_TITLE"));
  modal.BonusNameText()->SetText(bonus.bonus_name);
  std::string contents, announce;
  const Ref<Image> picture = modal.ThumbnailImage();
  bool shown = false;
  if (!bonus.present_list.empty()) {
    const std::string& code = bonus.present_list.front().present_cd;
    // A present missing from the catalogue leaves the text empty and the picture hidden; the
    // letters and stories are not tried in its place.
    if (const auto item = presents.Find(code)) {
      // With its count, as the bonus list names the same reward, one or many.
      contents = formats::Quantity(item->Name, presents.GetCount(code));
      pictures.Show(picture, *item);
      shown = true;
    }
  } else if (!bonus.letter_list.empty()) {
    contents = presents.GetLetterName(bonus.letter_list.front());
    announce = Localize("LETTER_SAVED");
    SetPicture(picture, Sprite::Find("Theme/Icon/letter"));
    shown = true;
  } else if (!bonus.special_story_list.empty()) {
    contents = presents.GetSpecialStoryName(bonus.special_story_list.front());
    announce = Localize("SCENARIO_EVENT_STORY_COMPLETE_GOT_STORY");
    SetPicture(picture, Sprite::Find("Theme/Icon/story"));
    shown = true;
  }
  modal.ContentsText()->SetText(contents);
  modal.AnnounceText()->SetText(announce);
  // The parent is switched, not the picture itself, so whatever else stands under that parent
  // disappears with it.
  picture->Object().GetParent()->SetActive(shown);
}

/// One received bonus; its closing opens the next.
Routine ScenarioEventMypageController::ShowBonus(Bonus bonus) {
  const auto modal = CreateDialog<events::SimpleBonusGetModal>(simpleBonusGetModal);
  BindBonusGetModal(*modal, bonus, _presents, _presentPictures);
  // Set before the notice is shown. This call moves the queue on, so without it the remaining
  // bonuses would stay unopened.
  modal->ModalCloseCallback = {this, [this] { iiwController.Next(); }};
  modal->Show();
  // Nothing is awaited here; this statement makes the function a coroutine, which lets
  // StartRoutine take it.
  co_return;
}

std::string ScenarioEventMypageController::PlayVoice() {
  return _voiceController ? _voiceController->PlayVoice() : std::string();
}

void ScenarioEventMypageController::OnClickStoryButton() {
  // After the ending there is no story list to open for this route, and no history entry is stored
  // on this way out.
  if (eventStatus.IsPostEnd()) return ScenarioEventChangePartnerController::ChangeScene();
  // Stored before the scene changes, so the story scenes have this page as an entry to return to.
  AppSceneManager::Instance().SetSceneHistory(kSceneName);
  story::ScenarioEventStoryRootSceneController::ChangeScene(story::Scene::StoryList,
                                                            eventStatus.event_route_cd);
}

void ScenarioEventMypageController::OnTouchEndMinigameButton() {
  ScenarioEventMinigameTopEntry::ChangeScene();
}

void ScenarioEventMypageController::OnClickRankingButton() {
  ScenarioEventRankingEntry::ChangeScene();
}

void ScenarioEventMypageController::OnClickBonusButton() {
  ScenarioEventBonusListEntry::ChangeScene();
}

void ScenarioEventMypageController::OnClickShopButton() {
  SceneMove::MoveToCombinedsaleScene(*_mst);
}

void ScenarioEventMypageController::OnClickHelpButton() { SceneMove::MoveToHelp(*_mst); }

void ScenarioEventMypageController::OnClickMenuButton() { _eventComponent->ShowMenuModal(); }

void ScenarioEventMypageController::OnClickVoteButton() { OpenVoteCharaSelectModal(); }

// Each tap asks for another line and puts its text in the balloon; an empty text hides it.
void ScenarioEventMypageController::OnClickMessagePanel() { ShowVoiceMessage(PlayVoice()); }

void ScenarioEventMypageController::ShowVoiceMessage(const std::string& message) {
  voiceMessageText->SetText(message);
  // The panel may be absent from the scene, and the text is set either way.
  if (voiceMessagePanel) voiceMessagePanel->SetActive(!message.empty());
}

void ScenarioEventMypageController::OpenVoteCharaSelectModal() {
  // The list is dereferenced below and again in Vote, which can only be reached through this
  // modal.
  if (!_mst->vote_chara_list) return;
  _voteCharaSelectModal = CreateDialog<ElectEventCharaSelectModal>(voteCharaSelectModalTemplate);
  // The modal gets the shared vote object itself, so what she chooses there is what the
  // confirmation and the request read.
  _voteCharaSelectModal->Init(*_mst->vote_chara_list, _voteParam,
                              {this, [this] { StartRoutine(OpenVoteConfirmModal()); }});
  _voteCharaSelectModal->Open(this);
}

/// Its cancel leaves the choice open below.
Routine ScenarioEventMypageController::OpenVoteConfirmModal() {
  // A copy taken when the question is asked, so its name and number stay the same while the answer
  // is awaited.
  const ElectEventVoteParam vote = *_voteParam;
  if (!co_await Confirm(Localize("SCENARIO_EVENT_MYPAGE_VOTE_CONFIRM_TITLE"),
                        Localize("SCENARIO_EVENT_MYPAGE_VOTE_CONFIRM_MESSAGE",
                                 VoteCharaName(vote.CharaCd), vote.VoteNum))) {
    co_return;
  }
  co_await Vote();
}

/// The votes are spent; the keeper thanks her while the status is fetched anew.
Routine ScenarioEventMypageController::Vote() {
  // The request and the result both use this copy, because UpdateUserStatus overwrites the shared
  // object while the result is still on screen.
  const ElectEventVoteParam vote = *_voteParam;
  // Input is blocked during the request, so a second tap cannot send the same votes again. It is
  // opened only after a reply has come.
  UIManager::Instance().InputNG();
  // An event that ends as she votes is told as the event's other requests tell it: the vote's
  // action expects the refusal.
  const auto reply = co_await RequestUser(
      this, {EventAction(ActionNames::EventParameterVote, *_mst,
                         {{"vote_parameter", vote.VoteNum}, {"vote_chara_cd", vote.VoteCharaCd}})});
  if (!reply) co_return;  // A notice leads back to the title.
  UIManager::Instance().InputOK();
  const auto result = CreateDialog<ElectEventVoteResultModal>(voteResultModalTemplate);
  // FinishVote is handed over as the result's callback, so the choice below is closed from there
  // and not from this method.
  result->Init(_packageTextureChara, *_mst->vote_chara_list, vote,
               {this, &ScenarioEventMypageController::FinishVote});
  result->Show();
  co_await UpdateUserStatus();
}

void ScenarioEventMypageController::FinishVote() {
  // The reference is tested first, as the choice may no longer be there when the result reports
  // back.
  if (_voteCharaSelectModal) _voteCharaSelectModal->OnClickClose();
}

/// The button and the next vote follow the fresh status; the page's texts keep the visit's.
Routine ScenarioEventMypageController::UpdateUserStatus() {
  const auto status = co_await Utility::FetchUserStatus(this, *_mst);
  // Without a status the button and the vote object keep their former values.
  if (!status) co_return;
  // Judged by the fresh status, so spending the last vote disables the button. The vote object is
  // then overwritten in place, so everyone who shares it sees the new numbers.
  voteButton->SetInteractable(CanVote(*_mst, *status));
  *_voteParam = ElectEventVoteParam(status->event_p, status->vote_parameter);
}

}  // namespace meridian::scenario_event
