/*
 * Lets the player meet an avatar mission by wearing either the premium or the normal outfit.
 * Select shows the chosen one on the figure and puts the button in a state; Apply reads that state
 * and buys the outfit, saves it or asks to start the challenge. These steps run as one flow at a
 * time through RunFlow, while `_isChallenging` blocks everything once the completion is being
 * sent. Cancelling puts back the outfit the player came with, and a successful challenge leads to
 * the bonus story or the read-complete screen.
 */
#include "scenes/story/missions/avatar/avatar_mission_controller.h"

#include "core/ui_manager/ui_manager.h"
#include "events/notices/main_part_scene_component.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/text/text.h"
#include "scenes/avatar/buy_dialog/buy_avatar_dialog_controller.h"
#include "scenes/avatar/figure/avatar_controller.h"
#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/screens/finish_change_avatar_dialog_controller.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"
#include "scenes/home/my_page_scene.h"
#include "scenes/story/missions/avatar/avatar_mission_data.h"
#include "scenes/story/missions/avatar/avatar_mission_views.h"
#include "scenes/story/missions/mission_clear.h"
#include "scenes/story/missions/mission_requests.h"
#include "scenes/story/story_scene_controller.h"
#include "story/content/ticket_progression.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian::mission {
namespace {

using avatar::UserAvatarItem;
using avatar::UserAvatarItemRef;

constexpr float kFirstVoiceDelay = 0.5f;

/// A copy that keeps showing the old outfit while the figure, moved out of sight, changes.
class StandIn {
 public:
  // The copy is made first and takes over the visible place. The figure then moves along z only,
  // so x and y stay as they were: from z 0 it goes to exactly TempLayerZ.
  explicit StandIn(Ref<avatar::AvatarController> figure) : _figure(std::move(figure)) {
    GameObject& origin = _figure->Object();
    _copy = origin.Clone(origin.GetParent());
    _copy->SetWorldPosition(origin.GetWorldPosition());
    _copy->SetLocalScale(origin.GetLocalScale());
    const Vec3 at = origin.GetLocalPosition();
    origin.SetLocalPosition({at.x, at.y, at.z + AvatarConfig::TempLayerZ});
  }

  /// Brings the figure back in its place.
  void Restore() {
    // The copy shares the figure's parent and stands where the figure stood, so its local position
    // is the one to return to. This does not happen on destruction: a caller has to call it after
    // its last change of outfit.
    if (!_copy) return;
    _figure->Object().SetLocalPosition(_copy->GetLocalPosition());
    _copy->Destroy();
  }

 private:
  Ref<avatar::AvatarController> _figure;
  Ref<GameObject> _copy;
};

// Compares item codes, not the ids of the player's own entries.
bool Contains(const avatar::UserAvatarList& avatars, const std::string& code) {
  return std::ranges::any_of(avatars, [&](const auto& item) { return item->AvatarItemCd == code; });
}

}  // namespace

MERIDIAN_COMPONENT(ApplyButtonController);
MERIDIAN_COMPONENT(AvatarMissionController);

WearingState WearingState::Create(const avatar::AvatarDataManager& manager,
                                  const std::string& code) {
  const UserAvatarItemRef found = manager.GetAvatarByAvatarItemCode(code);
  // An entry counts as owned from id 1 up. One with id 0 is not owned and so not worn either, even
  // if its EquipFlg is set.
  const bool isOwn = found && found->UserItemId >= 1;
  return {isOwn, isOwn && found->EquipFlg};
}

void ApplyButtonController::Describe(Schema<ApplyButtonController>& schema) {
  using Self = ApplyButtonController;
  schema.Field("_applyButtonNormal", &Self::_applyButtonNormal);
  schema.Field("_applyButtonPremium", &Self::_applyButtonPremium);
  schema.Field("_cancelButton", &Self::_cancelButton);
  schema.Field("_buyButton", &Self::_buyButton);
}

void ApplyButtonController::Initialize() {
  _state = ApplyState::Disabled;
  Cancel();
}

void ApplyButtonController::Cancel() {
  _state = ApplyState::Disabled;
  _cancelButton->SetInteractable(false);
  _buyButton->Object().SetActive(true);
  // The buy button stays visible but dead, so both apply buttons can be hidden without leaving the
  // place empty.
  _buyButton->SetInteractable(false);
  _applyButtonPremium->Object().SetActive(false);
  _applyButtonNormal->Object().SetActive(false);
}

// For an outfit not yet owned: the buy button comes alive, and Apply reads the Try state as a wish
// to buy.
void ApplyButtonController::TryAvatar(bool isPremium) {
  _state = ApplyState::Try;
  _isPremium = isPremium;
  _cancelButton->SetInteractable(true);
  _buyButton->Object().SetActive(true);
  _buyButton->SetInteractable(true);
  _applyButtonPremium->Object().SetActive(false);
  _applyButtonNormal->Object().SetActive(false);
}

void ApplyButtonController::PutOnAvatar(bool isPremium) {
  _state = ApplyState::PutOn;
  ShowApply(isPremium, StringKeyFinish);
}

void ApplyButtonController::Challenge(bool isPremium) {
  _state = ApplyState::Challenge;
  ShowApply(isPremium, StringKeyChallenge);
}

// Finishing and challenging share the same two buttons and differ only in the text. For a premium
// outfit the premium button shows and the normal one hides, and the text is set on the one that
// shows.
void ApplyButtonController::ShowApply(bool isPremium, const char* face) {
  _isPremium = isPremium;
  _cancelButton->SetInteractable(true);
  _buyButton->Object().SetActive(false);
  const Ref<Button> shown = isPremium ? _applyButtonPremium : _applyButtonNormal;
  _applyButtonPremium->Object().SetActive(isPremium);
  _applyButtonNormal->Object().SetActive(!isPremium);
  shown->SetInteractable(true);
  shown->Object().GetComponentInChildren<Text>(true)->SetText(Localize(face));
}

void AvatarMissionController::Describe(Schema<AvatarMissionController>& schema) {
  using Self = AvatarMissionController;
  schema.Field("_downloader", &Self::_downloader);
  schema.Field("_completeMission", &Self::_completeMission);
  schema.Field("_premiumAvatar", &Self::_premiumAvatar);
  schema.Field("_normalAvatar", &Self::_normalAvatar);
  schema.Field("_premiumInfo", &Self::_premiumInfo);
  schema.Field("_normalInfo", &Self::_normalInfo);
  schema.Field("_buttonController", &Self::_buttonController);
  schema.Field("_backButton", &Self::_backButton);
  schema.Field("_avatarComponents", &Self::_avatarComponents);
  schema.Field("_myAvatar", &Self::_myAvatar);
  schema.Field("_bgAvatar", &Self::_bgAvatar);
  schema.Field("_avatarPosition", &Self::_avatarPosition);
  schema.Field("_voiceBalloonView", &Self::_voiceBalloonView);
  schema.Field("_buyAvatarDialogTemplate", &Self::_buyAvatarDialogTemplate);
  // ChangeAvatar copes with a template that has no voices by handing the dialog an empty voice.
  schema.Optional("_voices", &Self::_voices);
  schema.Handler("TryPremiumAvatar", &Self::TryPremiumAvatar);
  schema.Handler("TryNormalAvatar", &Self::TryNormalAvatar);
  schema.Handler("Apply", &Self::Apply);
  schema.Handler("Cancel", &Self::Cancel);
  schema.Handler("Back", &Self::Back);
}

avatar::AvatarDataManager& AvatarMissionController::Data() const {
  return *_avatarComponents->DataManager();
}

Routine AvatarMissionController::Start() {
  // Stays false until the last line of Start. The exits in between change the scene or stop, and
  // the screen does not report itself ready.
  SetReady(false);
  co_await Until([this] { return _avatarComponents->IsReady() && _downloader->IsReady(); });
  // A reply without the avatars leads back to the story. A refusal's notice leads on by itself.
  if (_avatarComponents->HasFailed()) co_return story::StorySceneController::ChangeScene();
  if (!_avatarComponents->GetUserAvatars()->IsSucceeded()) co_return;
  if (!co_await _avatarComponents->Setup(_myAvatar, _bgAvatar, _avatarPosition)) co_return;
  if (SceneContext->Voice) _voiceBalloonView->SetVoice(*SceneContext->Voice);

  const auto condition = SceneContext->Mission.GetCondition<AvatarCondition>();
  const Ref<UserAvatars> avatars = _avatarComponents->GetUserAvatars();
  const auto premium = condition ? avatars->Find(condition->PremiumItemCode) : std::nullopt;
  const auto normal = condition ? avatars->Find(condition->NormalItemCode) : std::nullopt;
  // Both outfits are needed for the choice. A mission whose condition is not an AvatarCondition
  // finds neither and ends here too.
  if (!premium || !normal) {
    LogWarning("The mission's avatars are not in the avatar master");
    co_return MyPageScene::ChangeScene();
  }
  // From here on both items are set for good. Select tests the premium one to learn whether Start
  // has come this far.
  _avatarForPremium = premium->first;
  _avatarForNormal = normal->first;
  for (const auto& [view, item] : {std::pair(_premiumAvatar, *_avatarForPremium),
                                   std::pair(_normalAvatar, *_avatarForNormal)}) {
    // Ownership is read from the data manager, so the views start with what the player has at this
    // moment.
    const WearingState state = WearingState::Create(Data(), item.AvatarItemCd);
    view->Setup(item, state.IsOwn, state.IsWearing);
  }
  _premiumInfo->Setup(SceneContext->Mission.Code);
  _normalInfo->Setup(SceneContext->Mission.Code);
  _buttonController->Initialize();
  _backButton->SetActive(false);
  // The item appeal below waits until all four views have loaded.
  co_await Until([this] {
    return _premiumAvatar->IsReady() && _normalAvatar->IsReady() && _premiumInfo->IsReady() &&
           _normalInfo->IsReady();
  });
  using MainPart = CollectEventMainPartSceneComponent;
  co_await ShowCollectItemAppeal(GetComponent<MainPart>(), MainPart::MessageType::MissionAvatar,
                                 SceneContext->EventStatus, SceneContext->Timestamp);
  SetReady(true);
}

void AvatarMissionController::OnBecomeVisible() { StartRoutine(PlayVoiceFirst()); }

Routine AvatarMissionController::PlayVoiceFirst() {
  co_await Seconds(kFirstVoiceDelay);
  // The balloon may have been tapped during the half second, and a line already playing is not
  // started over.
  if (!SceneContext->Voice || !SceneContext->Voice->IsPlaying()) _voiceBalloonView->PlayVoice();
}

void AvatarMissionController::RunFlow(Routine flow) {
  // A flow that comes too early is dropped, not queued. The flows work on the same figure and
  // buttons, so two at once would undo each other's changes.
  if (_flow.IsRunning() || _isChallenging) return;
  _flow = StartRoutine(std::move(flow));
}

const avatar::AvatarItem& AvatarMissionController::SelectedItem() const {
  return _selectPremium ? *_avatarForPremium : *_avatarForNormal;
}

// Null when the player has no entry for the item, so callers test it before use.
UserAvatarItemRef AvatarMissionController::GetOwnAvatar(bool isPremium) const {
  const auto& item = isPremium ? _avatarForPremium : _avatarForNormal;
  return Data().GetAvatarByAvatarItemCode(item->AvatarItemCd);
}

void AvatarMissionController::Select(bool isPremium) {
  if (_flow.IsRunning() || _isChallenging || !_avatarForPremium) return;
  const auto [chosen, other] = isPremium ? std::pair(_premiumAvatar, _normalAvatar)
                                         : std::pair(_normalAvatar, _premiumAvatar);
  chosen->Show();
  other->Hide();
  (isPremium ? _premiumInfo : _normalInfo)->Show();
  (isPremium ? _normalInfo : _premiumInfo)->Hide();
  // Must be set before SelectedItem is called below, which picks the item by this flag.
  _selectPremium = isPremium;
  _backButton->SetActive(true);

  const WearingState state = WearingState::Create(Data(), SelectedItem().AvatarItemCd);
  // An outfit already worn needs no trying on, so no flow starts and the button offers the
  // challenge.
  if (state.IsWearing) return _buttonController->Challenge(isPremium);
  if (state.IsOwn) {
    _buttonController->PutOnAvatar(isPremium);
  } else {
    _buttonController->TryAvatar(isPremium);
  }
  RunFlow(TryOn(SelectedItem()));
}

// The item comes by value because the routine lives on after Select has returned.
Routine AvatarMissionController::TryOn(avatar::AvatarItem item) {
  UserAvatarItemRef worn = Data().GetAvatarByAvatarItemCode(item.AvatarItemCd);
  // An outfit without an entry is worn as a preview that is not added to the data manager, so it
  // does not count as owned.
  if (!worn) worn = std::make_shared<UserAvatarItem>(UserAvatarItem::Preview(item, false));
  StandIn standIn(_myAvatar);
  co_await _myAvatar->EquipAvatar(worn);
  standIn.Restore();
}

void AvatarMissionController::Apply() {
  // One handler serves all the buttons, and the state left by Select or ChangeAvatar decides what
  // a tap means.
  switch (_buttonController->State()) {
    case ApplyState::Try:
      return RunFlow(ShowBuyDialog());
    case ApplyState::PutOn:
      // The owned entry may be null, in which case ChangeAvatar ends at once.
      return RunFlow(ChangeAvatar(GetOwnAvatar(_selectPremium)));
    case ApplyState::Challenge:
      return RunFlow(ShowConfirmDialog());
    case ApplyState::Disabled:
      return;
  }
}

void AvatarMissionController::Cancel() { RunFlow(RestoreAvatar()); }

/// The premium gown is sold for gems only.
Routine AvatarMissionController::ShowBuyDialog() {
  const auto dialog = buy_avatar::BuyAvatarDialogController::Create(_buyAvatarDialogTemplate);
  if (!dialog) {
    LogError("The avatar mission has no purchase dialog");
    co_return;
  }
  co_await dialog->Setup(SceneContext->CharaCode, SelectedItem().AvatarItemCd, _selectPremium,
                         {this, &AvatarMissionController::OnBroughtAvatar}, 0, false);
}

void AvatarMissionController::OnBroughtAvatar(const buy_avatar::ShoppingResult& result) {
  avatar::AvatarDataManager& data = Data();
  // The entry is added only when the item is not listed yet, so a list that already has it gets no
  // duplicate.
  if (!data.GetAvatarByAvatarItemCode(SelectedItem().AvatarItemCd)) {
    auto bought = std::make_shared<UserAvatarItem>(UserAvatarItem::Preview(SelectedItem(), false));
    // The id from the purchase makes the preview an owned entry, since WearingState asks for an id
    // of at least 1.
    bought->UserItemId = result.UserAvatarId;
    avatar::UserAvatarList owned = data.GetUserAvatarList();
    owned.push_back(bought);
    data.SetUserAvatarList(std::move(owned));
    // The working list gets the same shared entry as the owned list, so a change to it shows in
    // both.
    avatar::UserAvatarList working = data.GetTempAvatarList();
    working.push_back(bought);
    data.SetTempAvatarList(std::move(working));
  }
  // The purchase flow may still be running, and RunFlow would then drop the restore.
  _flow.Stop();
  RunFlow(RestoreAvatar());
  UIManager::Instance().InputOK();
}

// Dresses the figure, saves the outfit and shows the result in a dialog. Input is off from the
// first change until the save has answered, so the outfit cannot change in between.
Routine AvatarMissionController::ChangeAvatar(UserAvatarItemRef avatar) {
  if (!avatar) co_return;
  UIManager::Instance().InputNG();
  co_await _myAvatar->EquipAvatar(avatar);
  const bool isSaved = co_await _avatarComponents->ChangeAvatar(_myAvatar);
  UIManager::Instance().InputOK();
  if (!isSaved) {
    // The notice has told her; the outfit on the server is the one she came with.
    co_await RestoreAvatar();
    co_return;
  }
  for (const auto& [view, item] : {std::pair(_premiumAvatar, *_avatarForPremium),
                                   std::pair(_normalAvatar, *_avatarForNormal)}) {
    // Read again after the save, because putting on one outfit may change whether the other is
    // worn.
    const WearingState state = WearingState::Create(Data(), item.AvatarItemCd);
    view->SetAvatarOwnState(state.IsOwn, state.IsWearing);
  }
  // She sees herself dressed, with the keeper's word on it, and goes on to the challenge or back.
  using avatar::FinishChangeAvatarDialogController;
  using buy_avatar::AvatarMissionHardCodedVoices;
  const auto voice = std::make_shared<buy_avatar::AvatarMissionVoicePlayer>(
      _voices ? _voices->Find(AvatarMissionHardCodedVoices::AvatarChanged, SceneContext->CharaCode)
              : Option<Voice>());
  if (_avatarComponents->ResourceLoad())
    _avatarComponents->ResourceLoad()->VoiceAvatar().AddCueSheet();
  _finishChangeController = FinishChangeAvatarDialogController::Create(
      _myAvatar, _avatarComponents->DataManager(), _avatarComponents->ResourceLoad(),
      _avatarComponents->InstantiateService(), voice);
  if (!_finishChangeController) {
    LogError("The avatar mission has no dialog for the dressed figure");
    // Without the dialog the outfit is still saved, so the button takes over the way to the
    // challenge.
    _buttonController->Challenge(_selectPremium);
    co_return;
  }
  // The first handler goes on to the confirmation, the second closes the dialog and restores the
  // first outfit.
  _finishChangeController->SetMissionMode({this, [this] { RunFlow(ShowConfirmDialog()); }},
                                          {this, &AvatarMissionController::CloseApplyAvatarDialog},
                                          SceneContext->CharaCode);
  // SafeCloseFinishChangeAvatarModal clears the member, so closing the dialog early ends this wait
  // as well.
  co_await Until([this] { return !_finishChangeController || _finishChangeController->IsReady(); });
  _buttonController->Challenge(_selectPremium);
}

void AvatarMissionController::SafeCloseFinishChangeAvatarModal(bool fadeOut) {
  if (!_finishChangeController) return;
  _finishChangeController->Close(fadeOut);
  // Cleared so that a second call returns at the top and does not close the same dialog twice.
  _finishChangeController = {};
}

void AvatarMissionController::CloseApplyAvatarDialog() {
  RunFlow(RestoreAvatar());
  SafeCloseFinishChangeAvatarModal(true);
}

// Brings figure, views and buttons back to how the player came in. Cancelling, buying, closing the
// dressed dialog and a failed save all end here.
Routine AvatarMissionController::RestoreAvatar() {
  const UserAvatarItemRef premium = GetOwnAvatar(true);
  const UserAvatarItemRef normal = GetOwnAvatar(false);
  const avatar::UserAvatarList& initial = _avatarComponents->InitialAvatars();
  // InitialAvatars is the measure of what was worn on arrival, while the entries above tell what
  // is worn now.
  const bool wearPremiumInitially = Contains(initial, _avatarForPremium->AvatarItemCd);
  const bool wearNormalInitially = Contains(initial, _avatarForNormal->AvatarItemCd);

  StandIn standIn(_myAvatar);
  // Only a mission outfit that was not worn on arrival comes off. A player who came in the normal
  // one and put on the premium one loses the premium one here, and the normal one is left alone.
  if (!wearPremiumInitially && premium && premium->EquipFlg)
    co_await _myAvatar->PutOffAvatar(premium);
  if (!wearNormalInitially && normal && normal->EquipFlg) co_await _myAvatar->PutOffAvatar(normal);
  // Owned is judged by the present and worn by the arrival, so an outfit just bought shows as
  // owned but not worn.
  _premiumAvatar->SetAvatarOwnState(premium && premium->UserItemId >= 1, wearPremiumInitially);
  _normalAvatar->SetAvatarOwnState(normal && normal->UserItemId >= 1, wearNormalInitially);
  _premiumAvatar->Reset();
  _normalAvatar->Reset();
  _premiumInfo->Hide();
  _normalInfo->Hide();
  _buttonController->Cancel();
  _backButton->SetActive(false);
  co_await _myAvatar->InitAvatarStatus(initial, false);
  co_await _myAvatar->SetAvatarItemAll(initial);
  // Comes last, so that the copy hides the figure while the outfits are taken off and put back.
  standIn.Restore();
}

Routine AvatarMissionController::ShowConfirmDialog() {
  // The dressed dialog closes without a fade because the confirmation follows directly. When this
  // flow was started by the button, there may be no dialog and the call does nothing.
  SafeCloseFinishChangeAvatarModal(false);
  // Completes the text's key: a premium choice asks for AVATAR_MISSION_CONFIRM_PREMIUM. Declining
  // leaves the button in its state, so the player can ask again.
  const std::string side = _selectPremium ? "PREMIUM" : "NORMAL";
  if (!co_await Confirm(Localize("AVATAR_MISSION_CONFIRM_TITLE"),
                        Localize("AVATAR_MISSION_CONFIRM_" + side, SelectedItem().ItemName),
                        Localize("AVATAR_MISSION_CHALLENGE"))) {
    co_return;
  }
  ChallengeMission();
}

void AvatarMissionController::ChallengeMission() {
  if (_isChallenging) return;
  // Set before the routine starts, so a second call returns above, and Select and RunFlow are
  // blocked during the sending.
  _isChallenging = true;
  StartRoutine(Challenge());
}

Routine AvatarMissionController::Challenge() {
  // The answer replaces the flag. A failure clears it and the player may try again; a success
  // keeps it set, so nothing else starts while the screen is being left. The choice is sent as 1
  // for premium and 0 for normal.
  _isChallenging = co_await SendCompletion(
      _completeMission,
      {{"mission_cd", SceneContext->Mission.Code}, {"select_avatar", _selectPremium ? 1 : 0}});
  if (_isChallenging) co_await ShowClearScreen();
}

Routine AvatarMissionController::ShowClearScreen() {
  const MissionSceneContext& context = *SceneContext;
  const Option<std::string>& bonus = context.CompleteMissionResult.BonusStoryTicketCode;
  // Filled in even without a bonus story. The ticket code is then empty, and the data is not used
  // for a scene change.
  story::MainSceneData play{
      .StoryKind = _selectPremium ? StoryKind::BonusPremium : StoryKind::BonusNormal,
      .CharaCode = context.CharaCode,
      .ChapterCode = context.ChapterCode,
      .TicketCode = bonus.GetOrElse(""),
      .TicketNoInChapter = context.TicketNo,
      .Route = context.Route};
  const auto result = co_await GetCompleteTicketResult();
  // Both are needed: the bonus ticket is what gets played, and the saved result keeps the rewards
  // of the ticket before it.
  if (result && bonus) {
    // Saved before the clear screen is shown, so leaving the app during that screen does not lose
    // the result.
    story::CompleteTicketResult::Save(context.ChapterCode, context.TicketNo, *result);
    // A restart resumes at the start of the bonus story.
    TicketProgression{.Kind = play.StoryKind,
                      .ChapterCode = play.ChapterCode,
                      .TicketCode = play.TicketCode,
                      .TicketNoInChapter = play.TicketNoInChapter}
        .Save();
  }
  co_await MissionClearController::Show(SceneContext, Object().GetParent());
  UIManager::Instance().ShowLoadingDisplay();
  // The same condition as for saving, so the play scene is entered only with its progression
  // already stored.
  if (result && bonus) co_return story::StorySceneController::ChangeToPlayScene(play);
  // Without a bonus story the read-complete screen shows the mission's rewards.
  GoToTicketComplete(result);
}

}  // namespace meridian::mission
