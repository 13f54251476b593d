/*
 * Runs the dress-up of the partner figure on top of the player's own dress-up, by changing equip
 * flags and positions in the temporary items and then redrawing the figure from them. A first
 * visit goes from OnLoaded through the tutorial to SaveFirstPartner, which also saves; a later
 * change of keeper goes from the keeper list to OnClickPartnerThumbnail and is only marked as
 * changed. avatarCharaCd in the user status says which keeper is current, and the default code
 * stands for none picked yet. _figuresDressing is raised around the figure loads and lowered once
 * they are done.
 */
#include "scenes/avatar/screens/partner_avatar_clothes_scene_controller.h"

#include "core/screen.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "scenes/avatar/closet/closet_rules.h"
#include "scenes/avatar/figure/avatar_controller.h"
#include "scenes/avatar/figure/avatar_thumbnail_controller.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"
#include "scenes/home/tutorials/tutorial_avatar_prince_controller.h"

namespace meridian::avatar {
namespace {

// The category whose item carries the figure's position: SaveFirstPartner gives the default
// coordinates to an item of this category and to no other.
constexpr char kPartnerBody[] = "pav_01";

}  // namespace

MERIDIAN_COMPONENT(PartnerAvatarClothesSceneController);

void PartnerAvatarClothesSceneController::Describe(
    Schema<PartnerAvatarClothesSceneController>& schema) {
  using Self = PartnerAvatarClothesSceneController;
  schema.Inherit<MyAvatarClothesSceneController>();
  schema.Optional("_tutorial", &Self::_tutorial);
  schema.Optional("_AvatarDrawPanel", &Self::_AvatarDrawPanel);
  schema.Handler("OnSelectChangePartner", &Self::OnSelectChangePartner);
}

void PartnerAvatarClothesSceneController::OnSelectCategory(const std::string& itemCategoryCd) {
  ShowPagerAndSort(true);
  MyAvatarClothesSceneController::OnSelectCategory(itemCategoryCd);
}

// The draw panel is hidden while the status still holds the default code, and SaveFirstPartner
// shows it again once a keeper is picked. The tutorial starts from Reveal's callback.
void PartnerAvatarClothesSceneController::OnLoaded() {
  if (_avatarDataManager->MutableUserStatus().avatarCharaCd == AvatarConfig::defaultCharaCd &&
      _AvatarDrawPanel) {
    _AvatarDrawPanel->SetActive(false);
  }
  Reveal({this, [this] { StartTutorial(); }});
}

void PartnerAvatarClothesSceneController::StartTutorial() {
  // Input is released before the checks, so that the early returns below do not leave it blocked.
  UIManager::Instance().InputOK();
  if (!_tutorial) {
    LogError("The partner's dress-up has no tutorial");
    return;
  }
  const auto tutorial = _tutorial.Instantiate<tutorial::TutorialAvatarPrinceController>();
  if (!tutorial) {
    LogError("The partner's tutorial is not the keeper's choice");
    return;
  }
  // The save goes on when the pages are closed before it is done.
  tutorial->SetSaveAvatar([this](std::string charaCd, Callback<> onSaved) {
    StartRoutine(SaveFirstPartner(std::move(charaCd), std::move(onSaved)));
  });
  // True while no keeper has been picked. SaveFirstPartner replaces the default code, so a visit
  // after that opens the tutorial unforced.
  const bool force =
      _avatarDataManager->MutableUserStatus().avatarCharaCd == AvatarConfig::defaultCharaCd;
  tutorial->ForceOpenModal(tutorial::TutorialControllerBase::Type::AvatarPrince, {}, force);
}

// The coordinates are written before the sort, so that the depths are numbered with the new Z in
// place. Without a figure only the item changes.
void PartnerAvatarClothesSceneController::PlaceBodyAtDefault(UserAvatarItem& body) {
  body.X = AvatarConfig::defaultPartnerPosX;
  body.Y = AvatarConfig::defaultPartnerPosY;
  body.Z = AvatarConfig::defaultPartnerPosZ;
  if (_partnerAvatar) _partnerAvatar->SortAvatarByZ();
}

Routine PartnerAvatarClothesSceneController::SaveFirstPartner(std::string charaCd,
                                                              Callback<> callback) {
  const UserAvatarList first = _avatarDataManager->GetFirstPartnerAvatar(charaCd);
  // The count comes down again before OnSaveAvatar, and nothing returns in between; an exit added
  // there would leave it raised.
  ++_figuresDressing;
  // A keeper chosen again, as when the tutorial comes back after an interrupted first visit, takes
  // the place of the one worn: nothing of the earlier keeper stays on.
  for (const UserAvatarItemRef& item : _avatarDataManager->GetTempAvatarList()) {
    if (item->AvatarType == AvatarConfig::PartnerAvatarType) item->EquipFlg = false;
  }
  // This has to follow the loop above: an item found in both lists ends up worn, where the other
  // order would take it off again.
  for (const UserAvatarItemRef& item : first) {
    item->EquipFlg = true;
    if (item->ItemCategoryCd == kPartnerBody) PlaceBodyAtDefault(*item);
  }
  if (_AvatarDrawPanel) _AvatarDrawPanel->SetActive(true);
  if (_partnerAvatar) {
    if (const UserAvatarItemRef body = _avatarDataManager->GetEquipPartnerAvatarBody()) {
      _partnerAvatar->SetAvatarId(*body);
    }
    co_await _partnerAvatar->InitAvatarStatus(first, true);
    co_await _partnerAvatar->SetAvatarItemAll(_avatarDataManager->GetEquipPartnerAvatar());
  }
  // Written before the save, so that the keeper in the status and the equip flags agree when
  // OnSaveAvatar runs.
  _avatarDataManager->MutableUserStatus().avatarCharaCd = charaCd;
  --_figuresDressing;
  if (!co_await OnSaveAvatar()) co_return;  // The common notice leads on.
  if (callback) callback();
}

void PartnerAvatarClothesSceneController::OnSelectChangePartner() {
  StartRoutine(DisplayPartnerThumbnailList());
}

Routine PartnerAvatarClothesSceneController::DisplayPartnerThumbnailList() {
  UIManager::Instance().InputNG();
  const auto onTap = [this](Ref<AvatarThumbnailController> cell) {
    StartRoutine(OnClickPartnerThumbnail(cell));
  };
  // Input stays blocked until each load that ListKeepers handed back has finished and one more
  // frame has passed, so no cell is tapped while the list fills.
  for (const RoutineHandle& load : ListKeepers({this, onTap})) co_await load;
  co_await NextFrame();
  UIManager::Instance().InputOK();
}

Routine PartnerAvatarClothesSceneController::OnClickPartnerThumbnail(
    Ref<AvatarThumbnailController> thumbnail) {
  const std::string charaCd = thumbnail->CharaCd();
  // A cell without a code, or the keeper already chosen, changes nothing: no reset, no load and no
  // MarkChanged.
  if (charaCd.empty() || charaCd == _avatarDataManager->MutableUserStatus().avatarCharaCd) {
    co_await NextFrame();
    co_return;
  }
  // Every partner item comes off but the new keeper's own defaults, which go on, as the reset
  // puts them on: drawn and saved alike. The keeper changes with them, at once, so that what is
  // saved always wears one keeper's clothes; no other tap is taken while the figure loads.
  ApplyPartnerEquipReset(_avatarDataManager->GetTempAvatarList(), charaCd);
  _avatarDataManager->MutableUserStatus().avatarCharaCd = charaCd;
  UIManager::Instance().InputNG();
  ++_figuresDressing;
  // The returned figure has to be kept across the loads, because restoreToOriginAvatar needs it
  // once the new keeper is dressed.
  const Ref<AvatarController> temp = exchangeToTempAvatar(_partnerAvatar);
  if (const UserAvatarItemRef body = _avatarDataManager->GetEquipPartnerAvatarBody()) {
    _partnerAvatar->SetAvatarId(*body);
  }
  co_await _partnerAvatar->InitAvatarStatus(_avatarDataManager->GetDefaultPartnerAvatar(charaCd),
                                            true);
  co_await _partnerAvatar->SetAvatarItemAll(_avatarDataManager->GetEquipPartnerAvatar());
  restoreToOriginAvatar(_partnerAvatar, temp);
  --_figuresDressing;
  UIManager::Instance().InputOK();
  const std::string& chosen = _avatarDataManager->MutableUserStatus().avatarCharaCd;
  // The marks follow the status and not the tapped cell, so one pass both clears the old keeper's
  // mark and sets the new one.
  for (const Ref<AvatarThumbnailController>& cell : ItemList()) {
    if (cell) cell->SwitchCheckMark(cell->CharaCd() == chosen);
  }
  MarkChanged();
}

// Reached through BeforeEquip. It tests the position stored in the body item, not that of the
// drawn figure; a body that stands anywhere but the removed position keeps its place.
void PartnerAvatarClothesSceneController::ReDispPartnerAvatar() {
  const UserAvatarItemRef body = _avatarDataManager->GetEquipPartnerAvatarBody();
  if (!body || !AvatarConfig::IsPartnerAvatarRemovePosition(body->X, body->Y, body->Z)) return;
  PlaceBodyAtDefault(*body);
}

// Keeps the current keeper and goes back to his defaults. The marks and the list are refreshed
// last, so that they show the state after the reset.
Routine PartnerAvatarClothesSceneController::ResetAvatar() {
  const std::string charaCd = _avatarDataManager->MutableUserStatus().avatarCharaCd;
  const Ref<AvatarController> temp = exchangeToTempAvatar(_partnerAvatar);
  ApplyPartnerEquipReset(_avatarDataManager->GetTempAvatarList(), charaCd);
  ++_figuresDressing;
  if (_partnerAvatar) {
    co_await _partnerAvatar->InitAvatarStatus(_avatarDataManager->GetDefaultPartnerAvatar(charaCd),
                                              true);
  }
  restoreToOriginAvatar(_partnerAvatar, temp);
  --_figuresDressing;
  RefreshCheckMarks();
  StartRoutine(ShowThumbnailList(CurrentCategory(), true));
  MarkChanged();
}

void PartnerAvatarClothesSceneController::OnClickBackButton() {
  // The category buttons and panel come back in the callback, so their return is tied to
  // DestroyObject and does not happen right after the call.
  StartRoutine(DestroyObject({this, [this] {
                                updateCategoryButtonIntractability();
                                SwitchDispCategoryPanel(true);
                              }}));
}

void PartnerAvatarClothesSceneController::OnFinished() {
  LogInfo("The partner's avatar was saved");
}

}  // namespace meridian::avatar
