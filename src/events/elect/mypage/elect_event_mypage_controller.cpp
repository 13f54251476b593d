/*
 * Runs the vote's my page, from loading through voting to the keeper's change of look. The frame
 * delivers the event and the player's status; `TakeStatus` settles which keeper is shown, and his
 * votes choose the pattern that gives his level, picture, effect and voice lines. `TakeStatus`
 * must come before the methods that paint, since they read the status and keeper it stores. A vote
 * passes through a chain of dialogs that share one `_voteParam`, is sent to the server, and ends
 * with a fresh status that repaints the page. Between actions, `Update` and `CanRest` time the
 * keeper's next line.
 */
#include "events/elect/mypage/elect_event_mypage_controller.h"

#include <algorithm>

#include "core/screen.h"
#include "core/ui_manager/ui_manager.h"
#include "events/collect/bonus_data_loader.h"
#include "events/collect/mypage/collect_event_mypage_models.h"
#include "events/collect/touch/touch_game_stage.h"
#include "events/collect/touch/views/touch_game_modals.h"
#include "events/common/assets_loader.h"
#include "events/common/fever/fever_utility.h"
#include "events/common/formatter.h"
#include "events/common/frame/event_voices.h"
#include "events/common/frame/scene_move.h"
#include "events/common/models/style.h"
#include "events/common/requests/error_handler.h"
#include "events/common/requests/event_action.h"
#include "events/common/views/banners.h"
#include "events/elect/elect_event_entries.h"
#include "events/elect/elect_event_scene_move.h"
#include "events/elect/elect_kit.h"
#include "events/elect/elect_pictures.h"
#include "events/elect/frame/elect_event_guides.h"
#include "events/elect/frame/elect_event_scene.h"
#include "events/elect/select/partner_selected_modal.h"
#include "events/vote/vote_modals.h"
#include "foundation/log.h"
#include "foundation/sampling.h"
#include "foundation/text/strings.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/scene/math.h"
#include "platform/scene/unrest.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "resources/resource_data_manager.h"
#include "sound/mixer_sound_sub_system.h"
#include "sound/voice.h"
#include "story/driver/stage/images/character_image.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian::elect_event {

MERIDIAN_COMPONENT(ElectEventMypageCollectItemModal);
MERIDIAN_COMPONENT(ElectEventMypageController);

namespace {

const events::Kit& Kit() { return events::kElectKit; }

/// What the vote's steps are told of the event.
VoteTerms TermsOf(const PackageDataRequest& package, ElectMst::EventPtr mst) {
  // The event is read at once for its lists and words, so `mst` must not be null.
  return {.package = package,
          .event = mst,
          .keepers = mst->vote_chara_list,
          .categories = mst->vote_category_list,
          .itemName = mst->collect_item_name,
          .unit = mst->use_unit,
          .action = mst->use_action,
          .logo = ElectPictures::Logo(),
          .keeperCard = ElectPictures::PartnerSelectThumbnail,
          .categoryPicture = ElectPictures::VoteCategory};
}

// A sound needs both parts: "a" and "b" give "a/b". The empty result means silence, and callers
// test for it before playing.
std::string SoundName(const std::string& sheet, const std::string& cue) {
  return sheet.empty() || cue.empty() ? std::string() : sheet + "/" + cue;
}

// A keeper without a row in the status has 0 votes, which still lets a pattern that starts at 0 be
// chosen.
int VotesFor(const UserStatus& status, std::string_view voteCharaCd) {
  const auto found =
      std::ranges::find(status.vote_chara_list, voteCharaCd, &RouteElectScore::vote_chara_cd);
  return found == status.vote_chara_list.end() ? 0 : found->vote_count;
}

}  // namespace

// Takes the pattern with the highest `from` that the votes reach; its level is the number of
// patterns that start lower. With patterns from 100, 0 and 50, 60 votes choose the one from 50 at
// level 1. The result points into `mst`, which must outlive it.
ShownPattern ChoosePattern(const ElectEvent& mst, std::string_view voteCharaCd, int votes) {
  // The first presentation of a keeper counts; the patterns may come in any order.
  const auto mypage = std::ranges::find(mst.mypage_list, voteCharaCd, &Mypage::vote_chara_cd);
  if (mypage == mst.mypage_list.end()) return {};
  const Mypage::Pattern* chosen = nullptr;
  for (const Mypage::Pattern& pattern : mypage->pattern_list) {
    // The strict comparison lets the first of two patterns with the same `from` win.
    if (pattern.from <= votes && (!chosen || pattern.from > chosen->from)) chosen = &pattern;
  }
  if (!chosen && mypage->pattern_list.empty()) return {};
  // Too few votes for any pattern: the first one listed is shown at level 0, whether or not it has
  // the lowest `from`.
  if (!chosen) return {&mypage->pattern_list.front(), 0};
  const auto below = std::ranges::count_if(
      mypage->pattern_list,
      [&](const Mypage::Pattern& pattern) { return pattern.from < chosen->from; });
  return {chosen, static_cast<int>(below)};
}

MypageWays WaysOf(const ElectEvent& mst, const UserStatus& status) {
  return {.hasShop = !mst.combinedsale_cd.empty(),
          .hasSpecialPage = status.vote_specialpage_scene.NonEmpty()};
}

// Code that uses the optional members must allow for their absence: `bannerController` and
// `guideManager` are tested before use, and the index into `_charaEffectPrefabList` is checked
// against its size.
void ElectEventMypageController::Describe(Schema<ElectEventMypageController>& schema) {
  using Self = ElectEventMypageController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("keeperImage", &Self::keeperImage);
  schema.Field("logoImage", &Self::logoImage);
  schema.Field("feverRibbon", &Self::feverRibbon);
  schema.Optional("bannerController", &Self::bannerController);
  schema.Field("keeperNameText", &Self::keeperNameText);
  schema.Field("_imageLoader", &Self::_imageLoader);
  schema.Optional("_charaEffectPrefabList", &Self::_charaEffectPrefabList);
  schema.Field("_charaEffectLayer", &Self::_charaEffectLayer);
  schema.Field("levelText", &Self::levelText);
  schema.Field("selfRankingText", &Self::selfRankingText);
  schema.Field("voiceMessageText", &Self::voiceMessageText);
  schema.Field("collectItemImage", &Self::collectItemImage);
  schema.Field("haveCollectItemCount", &Self::haveCollectItemCount);
  schema.Field("totalTouchName", &Self::totalTouchName);
  schema.Field("totalVoteCount", &Self::totalVoteCount);
  schema.Field("nextBonusText", &Self::nextBonusText);
  schema.Field("nextTouchCount", &Self::nextTouchCount);
  schema.Field("changePartnerButton", &Self::changePartnerButton);
  schema.Field("shopButton", &Self::shopButton);
  schema.Field("specialPageButton", &Self::specialPageButton);
  schema.Field("collectItemButton", &Self::collectItemButton);
  schema.Field("messagePanel", &Self::messagePanel);
  schema.Field("itemPanel", &Self::itemPanel);
  schema.Field("nextCollectionBonusImage", &Self::nextCollectionBonusImage);
  schema.Field("voteButton", &Self::voteButton);
  schema.Field("voteCharaSelectModalTemplate", &Self::voteCharaSelectModalTemplate);
  schema.Field("voteCategorySelectModalTemplate", &Self::voteCategorySelectModalTemplate);
  schema.Field("voteConfirmModalTemplate", &Self::voteConfirmModalTemplate);
  schema.Field("voteResultModalTemplate", &Self::voteResultModalTemplate);
  schema.Field("rewardModalTemplate", &Self::rewardModalTemplate);
  schema.Field("bonusDataLoader", &Self::bonusDataLoader);
  schema.Optional("guideManager", &Self::guideManager);
  schema.Handler("OnClickChangePartnerButton", &Self::OnClickChangePartnerButton);
  schema.Handler("OnClickRankingButton", &Self::OnClickRankingButton);
  schema.Handler("OnClickMenuButton", &Self::OnClickMenuButton);
  schema.Field("_collectItemModal", &Self::_collectItemModal);
  schema.Handler("OnClickCollectItemButton", &Self::OnClickCollectItemButton);
  schema.Handler("OnClickShopButton", &Self::OnClickShopButton);
  schema.Handler("OnClickSpecialPageButton", &Self::OnClickSpecialPageButton);
  schema.Handler("OnClickVoteButton", &Self::OnClickVoteButton);
  schema.Handler("OnClickMessagePanel", &Self::OnClickMessagePanel);
}

// Refreshes the page's time and the frame's database, but leaves `_status` alone: the caller hands
// the result to `TakeStatus`, directly or through `SetUP`. Without a reply neither is touched, and
// the caller must stop.
Task<std::optional<UserStatus>> ElectEventMypageController::FetchStatus() {
  const auto reply =
      co_await RequestUser(this, {events::EventAction(ActionNames::CollectUserStatus, *_mst)});
  if (!reply) co_return std::nullopt;  // The period's notice leads to the title.
  _timestamp = reply->GetTimestamp();
  const JsonObject data = reply->GetObject(ActionNames::CollectUserStatus);
  _eventComponent->ApplyUserStatus(data);  // The keepers' grid marks the keeper shown.
  co_return UserStatus(data);
}

Routine ElectEventMypageController::Start() {
  // The page passes in its own user wrapper so that it can read the time of the status reply from
  // it once the frame is ready.
  _eventComponent->RequestInitialize({}, _userWrapper);
  co_await _eventComponent->UntilReady();
  _mst = _eventComponent->Master();
  _timestamp = _userWrapper->GetTimestamp();
  _bonusItemController = std::make_unique<collect_event::touch_game::BonusItemContainer>(
      _mst, 0, collect_event::touch_game::kElectBonusLists,
      collect_event::touch_game::UseWords{_mst->use_action, _mst->use_unit});
  const auto& database = _eventComponent->GetElectEventSceneDatabase();
  if (!_mst || !database) co_return ReturnToTitle();
  // This is a copy, because `FetchStatus` makes the frame rebuild the database that holds the
  // original.
  std::optional<UserStatus> status = database->GetElectEventUserStatus();
  // Remembered before the status is fetched again: `SetUP` starts the guides by this flag,
  // whatever the newer status says.
  _firstVisit = !status->tutorial_end_flg;
  if (_firstVisit) {
    // A keeper is picked for her, whom she may change later; the guides follow.
    const auto picked = co_await RequestUser(
        this,
        {events::EventAction(ActionNames::ElectMypageSelect, *_mst, {{"vote_chara_cd", ""}})});
    if (!picked) co_return;
    // The frame read its status before the keeper was picked, so the choice is known only from a
    // new one.
    status = co_await FetchStatus();
    if (!status) co_return;
  }
  co_await SetUP(std::move(*status));
}

// The keeper named by the status wins; otherwise the one already shown stays. When the event lists
// no keepers the code can remain empty, and the painting methods cope with that.
void ElectEventMypageController::TakeStatus(UserStatus status) {
  _status = std::move(status);
  if (!_status->mypage_select_chara_cd.empty()) {
    _currVoteCharaCd = _status->mypage_select_chara_cd;
  } else if (_currVoteCharaCd.empty()) {
    // Without a keeper of hers the page shows one by chance, the same until she picks one.
    if (const auto picked = Sample(_mst->vote_chara_list)) _currVoteCharaCd = picked->vote_chara_cd;
  }
}

// The packages come first, since pictures, style and voices are taken from them; if they fail to
// load, the page is not revealed. `InitCharacter` is awaited before `FadeChara` starts, because it
// records the figure's base place and size, from which the fade works.
Routine ElectEventMypageController::SetUP(UserStatus status) {
  TakeStatus(std::move(status));
  if (!co_await LoadPackage({_package, _packageTextureChara, _packageVoiceEvent, _packageEffect}))
    co_return;
  co_await _imageLoader->Prepare();
  events::UseEventVoices(_packageVoiceEvent);
  events::AssetsLoader::LoadSprite(_package, *_mst, collectItemImage, ElectPictures::CostItem(),
                                   *this);
  events::AssetsLoader::LoadSprite(_package, *_mst, logoImage, ElectPictures::Logo(), *this);
  if (bannerController) {
    const events::Style style =
        events::Style::FromFile(co_await events::AssetsLoader::LoadStyle(_package, *_mst));
    // The banners are started without waiting, so they do not delay the keeper.
    StartRoutine(
        bannerController->InitBanners(events::kElectKit, *_mst, _package, style.banner, true));
  }
  if (const auto label = changePartnerButton->Object().GetComponentInChildren<Text>()) {
    label->SetText(Localize("ELECT_EVENT_MYPAGE_BUTTON_1", _mst->use_action));
  }
  ShowStatus();
  ShowKeeper();
  co_await InitCharacter();
  co_await SetUpFooter();
  MoveUI();
  StartRoutine(FadeChara(true));
  // The first line and the guides wait for this callback, so they do not begin while the page is
  // still being prepared.
  Reveal({this, [this] {
            PlayVoice(false);
            if (_firstVisit && guideManager) StartRoutine(guideManager->ShowMypageGuides());
          }});
}

void ElectEventMypageController::ShowStatus() {
  // Tickets left are those gained less those cast: 30 gained and 12 cast leave 18. The floor at 0
  // keeps a negative count off the page and the vote button disabled.
  const int have = std::max(0, _status->total_get_collect_count - _status->total_collect_count());
  haveCollectItemCount->SetText(Localize("ELECT_EVENT_MYPAGE_TAB_TITLE_5", have, _mst->unit));
  totalTouchName->SetText(Localize("ELECT_EVENT_MYPAGE_TAB_TITLE_2", _mst->use_action));
  totalVoteCount->SetText(
      Localize("ELECT_EVENT_MYPAGE_TAB_TITLE_6", _status->total_collect_count(), _mst->use_unit));
  const bool hasNextBonus = !_status->collect_bonus_cd.empty();
  nextBonusText->SetText(hasNextBonus ? Localize("ELECT_EVENT_MYPAGE_TAB_TITLE_4", _mst->use_action)
                                      : Localize("ELECT_EVENT_MYPAGE_NO_NEXT_BONUS"));
  nextTouchCount->Object().SetActive(hasNextBonus);
  nextTouchCount->SetText(
      Localize("ELECT_EVENT_MYPAGE_TAB_TITLE_7", _status->next_collect_count, _mst->use_unit));
  const MypageWays ways = WaysOf(*_mst, *_status);
  shopButton->Object().SetActive(ways.hasShop);
  specialPageButton->Object().SetActive(ways.hasSpecialPage);
  // Whether a fever is on is judged by the time of the last status reply, so the ribbon changes
  // with the next status and not by itself.
  feverRibbon->SetActive(events::FeverUtility::InAnyFever(*_mst, _timestamp));
  selfRankingText->SetText(_status->DisplayRank());
  StartRoutine(ShowNextCollectionBonus());
  // The dialogs need at least one keeper and one category to offer, and a ticket to spend.
  voteButton->SetInteractable(have > 0 && !_mst->vote_chara_list.empty() &&
                              !_mst->vote_category_list.empty());
  // A fresh vote: its phrases are read again with its first step.
  *_voteParam =
      ElectEventVoteParam(_status->total_get_collect_count, _status->total_collect_count());
}

Routine ElectEventMypageController::ShowNextCollectionBonus() {
  const auto item = collect_event::NextCollectionBonusItem(*_mst, _status->collect_bonus_cd);
  // Hides the picture when there is no next bonus, so that the one earned last does not stay on
  // the page.
  nextCollectionBonusImage->Object().SetActive(item.has_value());
  if (!item) co_return;
  // `ShowStatus` starts this routine without awaiting it, so waiting for the loader here holds up
  // nothing else on the page.
  co_await Until([this] {
    return bonusDataLoader->GetInitStatus() == collect_event::BonusRewardSource::InitStatus::Done;
  });
  co_await bonusDataLoader->LoadItemThumbnail(nextCollectionBonusImage, *item);
}

// Changes the texts but not the figure. After a vote the name, level and count are thus up to date
// at once, while a new look waits for `LevelupChara`.
void ElectEventMypageController::ShowKeeper() {
  const std::string& keeper = _currVoteCharaCd;
  const int votes = VotesFor(*_status, keeper);
  const ShownPattern shown = ChoosePattern(*_mst, keeper, votes);
  const auto chara =
      std::ranges::find(_mst->vote_chara_list, keeper, &events::VoteChara::vote_chara_cd);
  // A keeper missing from the event's list is looked up by his vote code instead of a character
  // code.
  keeperNameText->SetText(
      VoteCharaName(chara == _mst->vote_chara_list.end() ? keeper : chara->chara_cd));
  // Levels count from 0 but are shown from 1, so level 1 reads as 2. The floor makes a keeper
  // without a look read as 1.
  levelText->SetText(Localize("ELECT_EVENT_MYPAGE_LEVEL_FORMAT", std::max(0, shown.level) + 1,
                              votes, _mst->use_unit));
}

// Gives the keeper the look that his votes have reached: effect, voice lines, background and
// figure. The old lines are cleared before the look is checked, so a keeper without one does not
// speak his predecessor's.
Routine ElectEventMypageController::InitCharacter() {
  const std::string& keeper = _currVoteCharaCd;
  const int votes = VotesFor(*_status, keeper);
  const ShownPattern shown = ChoosePattern(*_mst, keeper, votes);
  _shownLevel = shown.level;
  _voiceList.clear();
  _voiceIdx = 0;
  voiceMessageText->SetText("");
  if (!shown.pattern) {
    LogWarning("The keeper \"{}\" has no look on the vote's my page", keeper);
    co_return;
  }
  const Mypage::Pattern pattern = *shown.pattern;
  // The old effect goes first, and its reference is emptied, because the new pattern may bring no
  // effect of its own.
  if (_charaEffect) _charaEffect->Destroy();
  _charaEffect = {};
  const std::string effectSound = SoundName(pattern.effect_se_sheet, pattern.effect_se_cd);
  if (!effectSound.empty()) GetSound().Play(SoundChannelKind::Se, effectSound);
  if (const auto effect = ParseInt(pattern.effect_cd)) {
    // Stored even when no prefab belongs to the code, because `IsLevelupEffectPattern` compares
    // against it.
    _currCharaEffectCd = *effect;
    // Code 2 is the first prefab and 3 the second. Code 1 gives -1, which the range check turns
    // into no effect, as it does for codes past the end of the list.
    const int index = *effect - 2;
    if (index >= 0 && index < static_cast<int>(_charaEffectPrefabList.size())) {
      _charaEffect = _charaEffectPrefabList[index].Instantiate(_charaEffectLayer);
      if (_charaEffect) _charaEffect->SetLocalPosition({0, 0, 30});
    }
  }
  // Below every "from" he shows his first look, but has no line of it yet.
  for (const VoiceInfo& voice : _mst->GetMypageVoiceInfoList(keeper, votes)) {
    // A line without a sound is kept, since its text can still be shown.
    _voiceList.emplace_back(SoundName(voice.voice_sheet, voice.voice_cd), voice.voice_text);
  }
  events::AssetsLoader::LoadSprite(_package, *_mst, keeperImage,
                                   ElectPictures::MypageRouteImage(pattern.bg_img_hash), *this);
  co_await _imageLoader->ShowCharacter(pattern.base_no, pattern.face_type);
  if (const auto figure = _imageLoader->CharacterImage()) {
    // Read after the figure has been shown. `FadeChara` offsets and scales from these stored
    // values and not from the current pose, so its steps do not add up from frame to frame.
    _charaBasePos = figure->Object().GetWorldPosition();
    _charaBaseScale = figure->Object().GetLocalScale();
  }
}

void ElectEventMypageController::PlayVoice(bool isAuto) {
  if (_voiceList.empty()) return;
  const int count = static_cast<int>(_voiceList.size());
  // Without `isAuto` the last line is spoken; with it, the one after the current, round in a ring.
  // Three lines therefore run 2, 0, 1, 2. A tap on the message panel also passes true, to step on.
  _voiceIdx = isAuto ? (_voiceIdx + 1) % count : count - 1;
  const auto& [sound, message] = _voiceList[_voiceIdx];
  voiceMessageText->SetText(message);
  if (!sound.empty()) Speak(sound);
}

// The wait for the next line runs while there are at least two lines to alternate, no keeper
// selection is open and no voice is playing.
bool ElectEventMypageController::WaitsForVoice() const {
  return _voiceList.size() >= 2 && !_charaSelectModal &&
         !GetSound().IsPlaying(SoundChannelKind::Voice);
}

void ElectEventMypageController::Update() {
  if (!WaitsForVoice()) {
    // Forgetting the last count keeps time spent speaking or in the dialog from being taken off
    // the wait. What was left of the wait is kept and goes on later.
    _voiceCountedAt.reset();
    return;
  }
  // `CanRest` may let the engine sleep through the wait, so the time slept since the last count is
  // taken off along with this frame's. The first frame of a wait has no earlier count and adds no
  // sleep.
  _voiceWaitSec -=
      Time::Delta() + static_cast<float>(_voiceCountedAt ? SleptSince(*_voiceCountedAt) : 0);
  _voiceCountedAt = Time::Now();
  if (_voiceWaitSec > 0) return;
  _voiceWaitSec = VOICE_WAIT_SEC;
  PlayVoice(true);
}

// Decides whether the page needs frames. During a wait it asks to be woken when the line is due:
// with 5 seconds left as counted at 100, that is at 105.
bool ElectEventMypageController::CanRest() {
  if (!WaitsForVoice()) return true;
  // `Update` has not yet counted this wait, so there is no time to reckon the waking from; one
  // more frame sets it.
  if (!_voiceCountedAt) return false;
  Engine::WakeAt(*_voiceCountedAt + _voiceWaitSec);
  return true;
}

void ElectEventMypageController::OnClickMessagePanel() { PlayVoice(true); }

// Opens the first step of a vote. Each step gets the callback that opens the next: keeper,
// category, confirmation and then `Vote`. There is no status before `SetUP` has taken one, and a
// click until then does nothing.
void ElectEventMypageController::OnClickVoteButton() {
  if (!_status) return;
  _charaSelectModal = CreateDialog<ElectEventCharaSelectModal>(voteCharaSelectModalTemplate);
  _charaSelectModal->Init(TermsOf(_package, _mst), _voteParam,
                          {this, &ElectEventMypageController::OpenVoteCategoryModal});
  _charaSelectModal->Open(this);
}

void ElectEventMypageController::OpenVoteCategoryModal() {
  // A single category leaves nothing to choose, so it is filled in here and its dialog is skipped.
  if (_mst->vote_category_list.size() == 1) {
    _voteParam->VoteCategoryCd = _mst->vote_category_list.front().category_cd;
    return OpenVoteConfirmModal();
  }
  const auto modal =
      CreateDialog<ElectEventVoteCategorySelectModal>(voteCategorySelectModalTemplate);
  modal->Init(TermsOf(_package, _mst), _voteParam,
              {this, &ElectEventMypageController::OpenVoteConfirmModal}, this);
}

void ElectEventMypageController::OpenVoteConfirmModal() {
  const auto modal = CreateDialog<ElectEventVoteConfirmModal>(voteConfirmModalTemplate);
  modal->Init(*_voteParam, TermsOf(_package, _mst), {this, [this] { StartRoutine(Vote()); }});
  modal->Show();
}

/// The tickets are spent; the keeper thanks her, and the page follows the fresh status. When the
/// keeper shown has reached a look with another effect, he steps out and back in it.
Routine ElectEventMypageController::Vote() {
  // A copy, because `ShowStatus` below resets the shared `_voteParam` for the next vote while this
  // one's result may still be on screen.
  const ElectEventVoteParam vote = *_voteParam;
  UIManager::Instance().InputNG();
  const auto reply =
      co_await RequestUser(this, {events::EventAction(ActionNames::CollectItemUse, *_mst,
                                                      {{"item_count", vote.VoteNum},
                                                       {"vote_chara_cd", vote.VoteCharaCd},
                                                       {"vote_category", vote.VoteCategoryCd}})});
  if (!reply) co_return;  // A notice leads back to the title.
  // Emptied first, so that the reward dialog shows what this vote gave and not the gains of
  // earlier ones.
  _bonusItemController->Clear();
  _bonusItemController->Add(reply->GetObject(ActionNames::CollectItemUse));
  UIManager::Instance().InputOK();
  const auto result = CreateDialog<ElectEventVoteResultModal>(voteResultModalTemplate);
  result->Init(TermsOf(_package, _mst), vote, {this, &ElectEventMypageController::FinishVote},
               *this);
  result->Show();
  // The status is fetched while the result dialog is open, so the page behind it is already
  // repainted when she closes it.
  auto status = co_await FetchStatus();
  if (!status) co_return;
  TakeStatus(std::move(*status));
  ShowStatus();
  ShowKeeper();
  // The rewards, and then the new look, once she has left his thanks.
  co_await Until([result] { return !result; });
  const auto rewards =
      CreateDialog<collect_event::touch_game::TouchGameRewardModalController>(rewardModalTemplate);
  co_await rewards->Show(bonusDataLoader, _bonusItemController->GetNormalBonuses());
  // Must come after `TakeStatus`, which brings the new votes, and before `InitCharacter`, which
  // overwrites the effect code being compared.
  if (IsLevelupEffectPattern()) co_await LevelupChara();
}

// Compares the effect that the current votes call for with the one last set up. A higher level
// with the same effect code gives false and leaves the figure as it is, and so does a code that is
// not a number.
bool ElectEventMypageController::IsLevelupEffectPattern() const {
  const std::string& keeper = _currVoteCharaCd;
  const ShownPattern shown = ChoosePattern(*_mst, keeper, VotesFor(*_status, keeper));
  const Option<int> effect = shown.pattern ? ParseInt(shown.pattern->effect_cd) : Option<int>();
  return effect && *effect != _currCharaEffectCd;
}

// The look is exchanged while the keeper is faded out, so the change itself is not seen. Input is
// held off throughout, and his new lines begin once he is back.
Routine ElectEventMypageController::LevelupChara() {
  UIManager::Instance().InputNG();
  co_await FadeChara(false);
  co_await InitCharacter();
  co_await FadeChara(true);
  UIManager::Instance().InputOK();
  PlayVoice(false);
}

namespace {
constexpr float kKeeperSeconds = 0.75f;
}  // namespace

// Works out the pose from the time alone. Halfway, at 0.375 seconds, fading in has eased to 1 -
// 0.125 = 0.875: the opacity is 0.875 and the shift 70 + 25 * 0.875 = 91.875. Fading in ends at
// scale 1 and shift 95, exactly where fading out begins, so the two join without a jump.
KeeperPose KeeperPoseAt(bool in, float seconds) {
  const float x = Clamp01(seconds / kKeeperSeconds);
  const float eased = Clamp01(in ? 1 - (1 - x) * (1 - x) * (1 - x) : x * x * x);
  const float shown = in ? eased : 1 - eased;
  return {.opacity = shown,
          .sceneryScale = 1.05f - 0.05f * shown,
          .figureScale = in ? Lerp(0.95f, 1.f, eased) : Lerp(1.f, 1.05f, eased),
          .figureShift = in ? Lerp(70.f, 95.f, eased) : Lerp(95.f, 120.f, eased)};
}

Routine ElectEventMypageController::FadeChara(bool in) {
  for (float elapsed = 0; elapsed < kKeeperSeconds; co_await NextFrame()) {
    // The time is advanced before drawing and capped at the full length, so the last pass draws
    // the exact end pose even after a long frame. Steps of 0.5 seconds draw at 0.5 and 0.75.
    elapsed = std::min(elapsed + Time::Delta(), kKeeperSeconds);
    const KeeperPose pose = KeeperPoseAt(in, elapsed);
    for (const Ref<Image>& image : {keeperImage, logoImage}) {
      image->SetAlpha(pose.opacity);
      image->Object().SetLocalScale({pose.sceneryScale, pose.sceneryScale, 1});
    }
    _imageLoader->SetCharacterOpacity(pose.opacity);
    // A keeper without a look may have no figure; the background and logo still fade.
    if (const auto figure = _imageLoader->CharacterImage()) {
      figure->Object().SetWorldPosition(_charaBasePos + Vec3(pose.figureShift, 0, 0));
      figure->Object().SetLocalScale(_charaBaseScale * pose.figureScale);
    }
  }
}

// Slides three parts in from the left, starting at 0, 0.125 and 0.25 seconds. Each takes 0.25, so
// neighbours overlap by half and the whole lasts 0.5 seconds.
void ElectEventMypageController::MoveUI() {
  constexpr float kSeconds = 0.25f;
  constexpr float kStagger = 0.125f;
  constexpr float kShift = 100;
  const Sequence sequence(this);
  float at = 0;
  for (const Ref<GameObject>& part : {collectItemButton, messagePanel, itemPanel}) {
    const Ref<CanvasGroup> group = part->GetOrAddComponent<CanvasGroup>();
    // The resting place is read before the part is moved aside. Running this again before the
    // tweens have ended would take a place on the way for home.
    const Vec3 home = part->GetLocalPosition();
    group->SetAlpha(0);
    part->SetLocalPosition(home - Vec3(kShift, 0, 0));
    sequence.Insert(at, TweenAlpha(group, 1, kSeconds))
        .Insert(at, TweenLocalPosition(part, home, kSeconds).SetEase(Ease::OutBack));
    at += kStagger;
  }
}

void ElectEventMypageController::OnClickRankingButton() { ElectEventRankingEntry::ChangeScene(); }

void ElectEventMypageController::OnClickMenuButton() { _eventComponent->ShowMenuModal(); }

void ElectEventMypageController::OnClickCollectItemButton() {
  StartRoutine(ShowCollectItemModal());
}

// The dialog is made for each showing, from the player's status and the server's time of then.
Routine ElectEventMypageController::ShowCollectItemModal() {
  if (!_mst) co_return;
  // This asks for "user/status", not the vote's own status, so `_status` and `_timestamp` stay as
  // they are and the reply goes to the dialog alone.
  const auto reply =
      co_await RequestUser(this, {{"user/status", {}}}, events::ErrorHandler::CommonHandler(Kit()));
  if (!reply) co_return;
  const auto modal = CreateDialog<ElectEventMypageCollectItemModal>(_collectItemModal);
  if (!modal) co_return;
  modal->Init(reply->GetObject("user/status"), _package, _mst, *this, reply->GetTimestamp());
  modal->Show();
}

// The page has no choice of keeper of its own here; it leaves through the ranking's entry.
void ElectEventMypageController::OnClickChangePartnerButton() {
  ElectEventRankingEntry::ChangeSceneGoToElectCondition();
}

void ElectEventMypageController::OnClickShopButton() {
  if (_mst) events::SceneMove::MoveToCombinedsaleScene(*_mst);
}

void ElectEventMypageController::OnClickSpecialPageButton() {
  if (_mst && _status) SceneMove::MoveToSpecialPage(*_mst, *_status);
}

// Called from the result dialog. It closes the keeper selection that began the vote, and once that
// is gone `WaitsForVoice` can let the keeper's lines run on.
void ElectEventMypageController::FinishVote() {
  if (_charaSelectModal) _charaSelectModal->OnClickClose();
}

}  // namespace meridian::elect_event
