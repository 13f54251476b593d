/*
 * Runs the scene in which the player picks a keeper, first from a grid and then in a carousel of
 * details. Start waits for packages, player data and the list's pictures, then leaves the
 * remaining pictures to a background routine while the list is shown. These routines share the
 * Chara objects in _charas and fill in their pictures as they arrive, so a detail may be asked for
 * early and StartShowCharaDetail waits until the carousel has its data. A keeper's position in
 * _charas is the index that the scene parameter and the carousel use.
 */
#include "scenes/itembox/partner/change_partner_controller.h"

#include "core/const.h"
#include "core/screen.h"
#include "core/title/required_data.h"
#include "core/ui_manager/footer_controller.h"
#include "core/ui_manager/header_controller.h"
#include "core/user/user_config.h"
#include "foundation/log.h"
#include "net/request.h"
#include "resources/resource_data_manager.h"
#include "scenes/itembox/partner/chara_detail_view_controller.h"
#include "scenes/itembox/partner/chara_grid_view_controller.h"
#include "scenes/itembox/partner/outline_story_player_controller.h"
#include "scenes/itembox/partner/tutorial_comic.h"
#include "sound/mixer_sound_player.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/foremost_canvas_controller.h"

namespace meridian {

using partner::Chara;
using partner::CharaPtr;

MERIDIAN_COMPONENT(ChangePartnerController);

void ChangePartnerController::Describe(Schema<ChangePartnerController>& schema) {
  using Self = ChangePartnerController;
  schema.Field("_screen", &Self::_screen);
  schema.Field("_charaListArea", &Self::_charaListArea);
  schema.Field("_charaListView", &Self::_charaListView);
  schema.Field("_charaDetailArea", &Self::_charaDetailArea);
  schema.Field("_charaDetailView", &Self::_charaDetailView);
  schema.Field("_arrows", &Self::_arrows);
  schema.Field("_tutorialSkipModal", &Self::_tutorialSkipModal);
  schema.Field("_tutorialOutlineModal", &Self::_tutorialOutlineModal);
  schema.Field("_playOutlineStory", &Self::_playOutlineStory);
  schema.Field("_playTutorialOutlineStory", &Self::_playTutorialOutlineStory);
  schema.Field("_mixerSoundPlayer", &Self::_mixerSoundPlayer);
  schema.Handler("OnTouchEndTutorialSkipButton", &Self::OnTouchEndTutorialSkipButton);
}

Routine ChangePartnerController::Start() {
  UIManager::Instance().FadeOut();
  if (!co_await Initialize()) co_return;  // A notice leads back to the title.
  SwitchArea(false);
  // Not awaited: Initialize has already fetched the select.png pictures for the list, and the
  // player can browse it while the rest loads.
  StartRoutine(StartLazyLoadResource());
  co_await SetUpBars(false);

  const int index = GetSceneParam<SceneParam>().value_or(SceneParam()).index;
  // The default index of -1 stays on the list, and so does any index in the tutorial. With 3
  // keepers, index 2 opens the last one, while 3 falls through to the warning and still reveals
  // the list.
  if (index < 0 || _isInTutorial) co_return Reveal();
  if (index < std::ssize(_charas)) co_return ShowCharaDetail(index);
  LogWarning("There is no keeper {} to open the partner choice on", index);
  Reveal();
}

// Returns false when the scene cannot go on: no replies, no packages or no selectable keeper.
// Packages and replies are fetched side by side, and the packages are awaited before either result
// is judged, since _hasPackages means nothing until InitializeResource has ended.
Task<bool> ChangePartnerController::Initialize() {
  const RoutineHandle resources = StartRoutine(InitializeResource());
  const auto replies = co_await RequestUserAndMaster(
      this, {"story/init", "story/status", "user/statusmin"}, {"chara/mst"});
  co_await resources;
  if (!replies || !_hasPackages) co_return false;
  _packageVoiceStory.AddCueSheet();
  _packageVoiceCommon.AddCueSheet();

  const Response& user = replies->user;
  _isInTutorial = user.IsInTutorial();
  _charas = Chara::ListSelectable(replies->master.GetRows("chara/mst"),
                                  user.GetObject("story/status"), user.GetTimestamp());
  if (_charas.empty()) {
    // In the tutorial, choosing a keeper is the only way on.
    ReportMissingData("chara/mst");
    co_return false;
  }
  // The handles are gathered first and awaited afterwards, so the pictures load side by side and
  // LoadData still runs after the last of them.
  std::vector<RoutineHandle> loads;
  for (const CharaPtr& chara : _charas) {
    loads.push_back(StartRoutine(
        LoadPicture(chara, &Chara::TextureSelect, _packageCharaSelection, "select.png")));
  }
  for (const RoutineHandle& load : loads) co_await load;
  _charaListView->LoadData(_charas);

  co_await ShowTutorialPrompt(user.GetObject("user/statusmin").GetAsLong("tutorial_id"));
  co_return true;
}

Routine ChangePartnerController::InitializeResource() {
  _hasPackages = co_await LoadPackage(
      {_packageChara, _packageCharaSelection, _packageVoiceStory, _packageVoiceCommon});
}

// Loads in the order of need. The carousel dereferences a keeper's visual and button picture
// directly, so SetData, which ends the wait in StartShowCharaDetail, comes after both have been
// loaded for the whole list. Thumbnails and outlines may follow later because the dialogs that
// show them wait for their own picture in OpenWhenLoaded.
Routine ChangePartnerController::StartLazyLoadResource() {
  for (const CharaPtr& chara : _charas) {
    co_await LoadPicture(chara, &Chara::TextureVisual, _packageCharaSelection, "visual.png");
    co_await LoadPicture(chara, &Chara::TextureButton, _packageCharaSelection, "button.png");
  }
  _charaDetailView->SetData(_charas, _isInTutorial);
  for (const CharaPtr& chara : _charas) {
    co_await LoadPicture(chara, &Chara::TextureThumbnail, _packageChara, "thumbnail/common.png");
    co_await LoadPicture(chara, &Chara::TextureOutline, _packageCharaSelection,
                         "outline/" + chara->OutlineImageName());
  }
}

// Fills the picture slot that the member pointer names. The arguments are taken by value because
// the coroutine outlives the caller's temporaries, and the shared pointer keeps the keeper alive
// until the assignment. Code "1000" with path "visual.png" loads "1000/visual.png".
Routine ChangePartnerController::LoadPicture(CharaPtr chara, Chara::Picture Chara::* picture,
                                             PackageDataRequest package, std::string path) {
  (*chara).*picture = co_await package.LoadSprite(chara->charaCode + "/" + path);
}

// Does nothing once the tutorial has ended. Otherwise both comic pictures are loaded before either
// dialog opens, because the skip dialog's button goes straight on to the comic without loading
// anything.
Routine ChangePartnerController::ShowTutorialPrompt(int64_t tutorialId) {
  if (tutorialId == partner::ChangePartnerConfig::TutorialID("TUTORIAL_END")) co_return;
  co_await _packageCharaSelection.LoadSprite(_tutorialOutlineModal->Comic01,
                                             "1000/ZEL_comic_01.png");
  co_await _packageCharaSelection.LoadSprite(_tutorialOutlineModal->Comic02,
                                             "1000/ZEL_comic_02.png");
  // Held as the base type so that both arms of the conditional below have the same type.
  const Ref<Modal> comic = _tutorialOutlineModal;
  ForemostCanvasController::Instance()->ShowModal(
      tutorialId == partner::ChangePartnerConfig::TutorialID("TUTORIAL_PROLOGUE_SKIP")
          ? _tutorialSkipModal
          : comic);
}

void ChangePartnerController::OnTouchEndTutorialSkipButton() {
  _tutorialSkipModal->Close();
  ForemostCanvasController::Instance()->ShowModal(_tutorialOutlineModal);
}

// Runs again at each change between list and detail, since the back button differs between them.
// During the tutorial the footer and the header menu stay locked.
Routine ChangePartnerController::SetUpBars(bool backButton) {
  co_await SetUpHeader("TITLE_CHANGE_PARTNER", {.backButton = backButton});
  IUIManager& ui = UIManager::Instance();
  ui.Footer()->SetInteractable(!_isInTutorial);
  ui.Header()->SetInteractableMenu(!_isInTutorial);
  ui.Header()->SetMenuBadgeActive(!_isInTutorial);
  // The header forgets its handler after the press, which may be what brought us here.
  co_await EndOfFrame();
  ui.Header()->SetOnClickBack({this, &ChangePartnerController::BackScene});
}

void ChangePartnerController::SetUpDetailHeader() { StartRoutine(SetUpBars(true)); }

void ChangePartnerController::ShowCharaDetail(int dataIndex) {
  _isShowDetail = true;
  StartRoutine(StartShowCharaDetail(dataIndex));
}

// PlayVoice has to follow ReloadCharaDetail, because it speaks for the active keeper, which is set
// when his page is shown.
Routine ChangePartnerController::StartShowCharaDetail(int dataIndex) {
  SetUpDetailHeader();
  if (!_charaDetailView->IsSetData()) UIManager::Instance().ShowLoadingDisplay();
  co_await Until([this] { return _charaDetailView->IsSetData(); });
  ReloadCharaDetail(dataIndex);
  _charaDetailView->PlayVoice(0);
}

// Plays no voice, as it also serves the return from an outline story; StartShowCharaDetail adds
// the voice for a fresh opening.
void ChangePartnerController::ReloadCharaDetail(int dataIndex) {
  _charaDetailView->ShowCharaDetail(dataIndex);
  SwitchArea(true);
  UIManager::Instance().ShowLoadingDisplay({}, SandTimerOption::Disable);
  Reveal();
}

void ChangePartnerController::SwitchArea(bool showDetail) {
  _charaListArea->SetActive(!showDetail);
  _charaDetailArea->SetActive(showDetail);
  _arrows->SetActive(showDetail);
}

void ChangePartnerController::BackScene() {
  if (!_isShowDetail) return ReturnToPreviousScene();
  SwitchArea(false);
  StartRoutine(SetUpBars(false));
  // A sample still sounding would otherwise go on over the list.
  GetSound().Stop(SoundChannelKind::Voice);
}

void ChangePartnerController::ReadOutlineStory(const std::string& ticketCode, int dataIndex) {
  // Runs after the fade, so it must not lean on the caller's arguments: [=] copies the string
  // behind ticketCode, not the reference. dataIndex goes along so that the story can lead back to
  // the same keeper.
  const auto play = [=, this] {
    GetSound().Stop(SoundChannelKind::Voice);
    (_isInTutorial ? _playTutorialOutlineStory : _playOutlineStory)
        .Instantiate<partner::OutlineStoryPlayerController>()
        ->Play(ticketCode, UserConfig::GetNickname(), _screen, dataIndex);
  };
  UIManager::Instance().FadeOut({this, play});
}

void ChangePartnerController::RestartBGM() { StartRoutine(_mixerSoundPlayer->PlayBgm()); }

}  // namespace meridian
