/*
 * Runs a dress-up screen: it lists the owned items, puts them on or takes them off the figure, and
 * saves the result. Start loads the data and hands Init a callback that makes each thumbnail
 * clickable. A click or a reset changes the EquipFlg of the items, from which the check marks are
 * redrawn, and MarkChanged then opens the way to the finish button. FinishChangeAvatar saves, and
 * only then shows a copy of the figure with the partner's face and voice.
 */
#include "scenes/avatar/screens/my_avatar_clothes_scene_controller.h"

#include "core/ad_utility.h"
#include "core/screen.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/avatar/figure/avatar_controller.h"
#include "scenes/avatar/figure/avatar_thumbnail_controller.h"
#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/services/avatar_api_load_service.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"
#include "ui/foremost_canvas_controller.h"

namespace meridian::avatar {
MERIDIAN_COMPONENT(MyAvatarClothesSceneController);

void MyAvatarClothesSceneController::Describe(Schema<MyAvatarClothesSceneController>& schema) {
  using Self = MyAvatarClothesSceneController;
  schema.Inherit<AvatarSceneBaseController>();
  schema.Handler("OnClickInitAvatarButton", &Self::OnClickInitAvatarButton);
  schema.Handler("OnClickBackButton", &Self::OnClickBackButton);
  schema.Handler("OnClickFinishButton", &Self::OnClickFinishButton);
}

Routine MyAvatarClothesSceneController::Start() {
  co_await CoverScreen();
  Init([this](AvatarThumbnailController& thumbnail) { ButtonAddListener(thumbnail); },
       std::string(ClothesType()));
  if (_itemPanel) _itemPanel->SetActive(false);
  // Nothing has changed yet, so there is nothing to finish; MarkChanged enables the button.
  if (_finishButton) _finishButton->SetInteractable(false);
  if (!co_await _avatarResourceLoadService->LoadResource()) co_return;
  const auto replies = co_await _avatarApiLoadService->OnLoadAvatarApi(false);
  if (!replies) co_return;  // A notice leads back to the title.
  SetAvatarData(replies->user, replies->master);
  SetVoiceData(replies->master, {ClothesType()});
  // Needs the data stored by SetAvatarData, since it asks the manager which categories the player
  // owns.
  updateCategoryButtonIntractability();
  BeforeLoad();
  co_await LoadAvatar();
  co_await SetUpFooter();
  OnLoaded();
}

void MyAvatarClothesSceneController::OnLoaded() { Reveal(); }

// A button's object name is its category code, which is compared with the owned codes. For the
// type "mav", "mav_00" is the button for all clothing and is set apart. If only "mav_02" is owned,
// that button is usable and "mav_01" is not, and "mav_00" is left as it is; if none is owned,
// "mav_00" is disabled as well.
void MyAvatarClothesSceneController::updateCategoryButtonIntractability() {
  if (!_categoryList) return;
  const std::string type = ClothesType();
  const std::string allClothing = type + "_00";
  const std::vector<std::string> owned = _avatarDataManager->GetHaveCategoryCdList(type);
  int usable = 0;
  Ref<Button> all;
  for (const Ref<Button>& button : _categoryList->GetComponentsInChildren<Button>(true)) {
    const std::string& name = button->Object().GetName();
    if (name == allClothing) {
      all = button;
      continue;
    }
    const bool isOwned = std::ranges::find(owned, name) != owned.end();
    button->SetInteractable(isOwned);
    // Counts buttons, not owned codes: an owned category without a button does not keep the
    // all-clothing button alive.
    usable += isOwned ? 1 : 0;
  }
  if (usable == 0 && all) all->SetInteractable(false);
}

void MyAvatarClothesSceneController::ButtonAddListener(AvatarThumbnailController& thumbnail) {
  const Ref<Button> button = thumbnail.GetButton();
  if (!button) return;
  // The listener keeps a Ref and tests it on the click, because the cell may have been destroyed
  // by then; a plain C++ reference could not tell.
  Ref<AvatarThumbnailController> cell = thumbnail;
  button->OnClick.AddListener(this, [this, cell] {
    if (cell) StartRoutine(OnClickThumbnail(cell));
  });
}

// Every change counts, even one that brings back the saved look: putting an item on and off again
// still leaves the finish button enabled.
void MyAvatarClothesSceneController::MarkChanged() {
  if (_finishButton) _finishButton->SetInteractable(true);
  _isChangeAvatar = true;
}

// Reads all cells again instead of the clicked one, as a reset can change many items at once.
void MyAvatarClothesSceneController::RefreshCheckMarks() {
  for (const Ref<AvatarThumbnailController>& thumbnail : ItemList()) {
    if (thumbnail && thumbnail->UserAvatarItem()) {
      thumbnail->SwitchCheckMark(thumbnail->UserAvatarItem()->EquipFlg);
    }
  }
}

// The item's EquipFlg decides the direction: a worn item comes off, another goes on. Both early
// returns lie before the exchange, so neither leaves the temporary figure in place.
Routine MyAvatarClothesSceneController::OnClickThumbnail(Ref<AvatarThumbnailController> thumbnail) {
  const UserAvatarItemRef item = _avatarDataManager->GetAvatarByUserItemId(thumbnail->Id());
  if (!item) co_return;
  const Ref<AvatarController> figure = Figure();
  if (!figure) co_return;
  // Paired with restoreToOriginAvatar after the wait. The figure is held in a local, so the same
  // one that was exchanged is restored.
  const Ref<AvatarController> temp = exchangeToTempAvatar(figure);
  if (item->EquipFlg) {
    co_await figure->PutOffAvatar(item);
  } else {
    BeforeEquip();
    co_await figure->EquipAvatar(item);
  }
  restoreToOriginAvatar(figure, temp);
  RefreshCheckMarks();
  // Started without waiting for it, so the change is marked while the list is still being rebuilt.
  StartRoutine(ShowThumbnailList(CurrentCategory(), true));
  MarkChanged();
}

void MyAvatarClothesSceneController::OnClickInitAvatarButton() { StartRoutine(ResetAvatar()); }

// Uses the same exchange and refresh as a click, but always on _myAvatar.
Routine MyAvatarClothesSceneController::ResetAvatar() {
  const Ref<AvatarController> temp = exchangeToTempAvatar(_myAvatar);
  for (const UserAvatarItemRef& item : _avatarDataManager->GetTempAvatarList()) {
    // Only the player's own type is set back: one of her items with InitEquipFlg true and EquipFlg
    // false is worn again, while the partner's and the room's items keep their flags.
    if (item->AvatarType == AvatarConfig::MyAvatarType) item->EquipFlg = item->InitEquipFlg;
  }
  co_await _myAvatar->InitAvatarStatus(_avatarDataManager->GetDefaultMyAvatar(), true);
  restoreToOriginAvatar(_myAvatar, temp);
  RefreshCheckMarks();
  StartRoutine(ShowThumbnailList(CurrentCategory(), true));
  MarkChanged();
}

void MyAvatarClothesSceneController::OnClickBackButton() {
  // The category panel comes back through the callback, after the old cells have been cleared
  // away.
  StartRoutine(DestroyObject({this, [this] { SwitchDispCategoryPanel(true); }}));
}

Routine MyAvatarClothesSceneController::DestroyObject(Callback<> callback) {
  DestroyAllChildren(_avatarListParent);
  // The frame is allowed to end first, so the removal of the cells is over before the callback
  // changes the panels.
  co_await EndOfFrame();
  if (callback) callback();
}

void MyAvatarClothesSceneController::OnClickFinishButton() {
  // Raised before the routine starts, since saving takes time and the tap filter should already be
  // there.
  if (_tapFilter) _tapFilter->SetActive(true);
  StartRoutine(FinishChangeAvatar());
}

Routine MyAvatarClothesSceneController::FinishChangeAvatar() {
  if (!co_await OnSaveAvatar()) co_return;  // The common notice leads on.
  // Cleared only once the save has succeeded; after a failure the change still counts as unsaved.
  _isChangeAvatar = false;
  const shop::UserStatus& status = _avatarDataManager->MutableUserStatus();
  // The default partner code is replaced by the status's charaCd, and the face and the voice both
  // use the result, so they belong to the same character.
  const std::string charaCd =
      status.avatarCharaCd == AvatarConfig::defaultCharaCd ? status.charaCd : status.avatarCharaCd;
  const auto face = co_await _avatarResourceLoadService->LoadCharaThumbnail(charaCd);
  if (face && _partnerThumbnail) _partnerThumbnail->SetSprite(Sprite(face));

  if (_finishChangeAvatarCanvas) {
    // It lies on the screen's foremost canvas, over the menu bar, whose camera it turns on.
    _finishChangeAvatarCanvas->SetActive(true);
    if (const auto foremost =
            _finishChangeAvatarCanvas->GetComponentInParent<ForemostCanvasController>()) {
      foremost->ShowModal(Callback<>());
    }
  }
  if (_dispFinishAvatarPanel) {
    const Ref<AvatarController> copy =
        _prefabsInstantiateService->InstantiateAvatarPrefabs(Figure(), _dispFinishAvatarPanel);
    SetLayer(copy->Object(), AvatarConfig::FinishAvatarBodyLayer);
    // Position and scale are set to neutral, so the copy is placed by the panel and not by where
    // the figure stood in the dress-up room.
    copy->Object().SetLocalPosition({0, 0, 0});
    copy->Object().SetLocalScale({1, 1, 1});
  }
  const std::vector<Voice> voices =
      _avatarDataManager->GetVoiceListByCharaCdAndAvatarType(charaCd, ClothesType());
  if (!voices.empty()) {
    const Voice& voice = voices[Random::Range(0, static_cast<int>(voices.size()))];
    // Set before the voice is started, so that an end reported at once is not overwritten.
    _isVoicePlaying = true;
    OnPlayVoice(voice, {this, [this](const std::string& tag) { OnVoicePlayEnd(tag); }});
  } else if (_voiceMessage) {
    // With no line to speak, the message is hidden instead of showing the layout's text.
    _voiceMessage->Object().SetActive(false);
  }
  // The touch filter takes over from the tap filter with no wait between the two.
  if (_touchFilter) _touchFilter->SetActive(true);
  if (_tapFilter) _tapFilter->SetActive(false);
  OnFinished();
}

// Reached only after a successful save and once the finished view is built, so failed saves are
// not tracked.
void MyAvatarClothesSceneController::OnFinished() {
  AdUtility::TrackChangeAvatar();
  LogInfo("The player's avatar was saved");
}

}  // namespace meridian::avatar
