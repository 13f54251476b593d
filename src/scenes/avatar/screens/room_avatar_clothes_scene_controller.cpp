/*
 * Edits the room one figure at a time, while the equip flags, coordinates and placement count are
 * kept by the data manager and its items. An edit starts from a thumbnail, a figure's button or a
 * press on the figure itself, and these all meet in BeginAvatarTrans; fixing, removing and
 * resetting leave through EndAvatarTrans. _equipRoomAvatarList holds the figures that can be found
 * again by id or by pointer, and _movingAvatarObj with _movingAvatarItem names the one being
 * edited. _isTouchable is true while the panels are shown; presses pick figures only while it is
 * false.
 */
#include "scenes/avatar/screens/room_avatar_clothes_scene_controller.h"

#include <algorithm>

#include "core/screen.h"
#include "core/ui_manager/footer_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/image.h"
#include "platform/input/box_collider.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "scenes/avatar/figure/avatar_controller.h"
#include "scenes/avatar/figure/avatar_thumbnail_controller.h"
#include "scenes/avatar/figure/room_avartar_controller.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "ui/localize.h"
#include "ui/modal.h"

namespace meridian::avatar {
namespace {

// The category that ButtonAddListener sends to OnClickBgThumbnail; a thing of any other category
// is placed as a figure.
constexpr char kBackground[] = "rav_01";

void ShowOnly(const Ref<GameObject>& button, bool isSelected) {
  if (!button) return;
  if (const Ref<GameObject> off = button->Find("OffImage")) off->SetActive(isSelected);
  if (const Ref<GameObject> on = button->Find("OnImage")) on->SetActive(!isSelected);
}

}  // namespace

MERIDIAN_COMPONENT(RoomAvatarClothesSceneController);

// OnClickRotate and OnClickReverse have no handler entry here, because Awake ties them to their
// buttons. The other entries are optional, so each field is tested before it is used.
void RoomAvatarClothesSceneController::Describe(Schema<RoomAvatarClothesSceneController>& schema) {
  using Self = RoomAvatarClothesSceneController;
  schema.Inherit<MyAvatarClothesSceneController>();
  schema.Optional("_mainCanvas", &Self::_mainCanvas);
  schema.Optional("_transPanelCanvas", &Self::_transPanelCanvas);
  schema.Optional("_categoryPanelCanvas", &Self::_categoryPanelCanvas);
  schema.Optional("_movingFilter", &Self::_movingFilter);
  schema.Optional("_invisiblePanelBackButton", &Self::_invisiblePanelBackButton);
  schema.Optional("_partnerAvatarButton", &Self::_partnerAvatarButton);
  schema.Optional("_rotateBtn", &Self::_rotateBtn);
  schema.Optional("_reverseButton", &Self::_reverseButton);
  schema.Optional("_removeButton", &Self::_removeButton);
  schema.Optional("_placementMaxDialog", &Self::_placementMaxDialog);
  schema.Optional("_tutorial", &Self::_tutorial);
  schema.Optional("_avatarMoveCollision", &Self::_avatarMoveCollision);
  schema.Optional("_placementNum", &Self::_placementNum);
  schema.Optional("_placementNum2", &Self::_placementNum2);
  schema.Handler("SetButtonVisible", &Self::SetButtonVisible);
  schema.Handler("OnSelectMyAvatar", &Self::OnSelectMyAvatar);
  schema.Handler("OnSelectPartnerAvatar", &Self::OnSelectPartnerAvatar);
  schema.Handler("OnClickToFront", &Self::OnClickToFront);
  schema.Handler("OnClickToBack", &Self::OnClickToBack);
  schema.Handler("OnClickInitialize", &Self::OnClickInitialize);
  schema.Handler("OnClickFix", &Self::OnClickFix);
  schema.Handler("OnClickRemove", &Self::OnClickRemove);
  schema.Handler("OnClickInitRoomAvatarButton", &Self::OnClickInitRoomAvatarButton);
}

void RoomAvatarClothesSceneController::Awake() {
  MyAvatarClothesSceneController::Awake();
  if (_rotateBtn) _rotateBtn->OnClick.AddListener(this, [this] { OnClickRotate(); });
  if (_reverseButton) _reverseButton->OnClick.AddListener(this, [this] { OnClickReverse(); });
}

// The second test has the last word on the button: with no body but a keeper in the status, the
// figure is hidden and the button still reacts, and OnSelectPartnerAvatar then returns at its own
// body check.
void RoomAvatarClothesSceneController::BeforeLoad() {
  UpdatePlacementText();
  if (!_avatarDataManager->GetEquipPartnerAvatarBody()) {
    if (_partnerAvatarButton) _partnerAvatarButton->SetInteractable(false);
    if (_partnerAvatar) _partnerAvatar->Object().SetActive(false);
  }
  if (_partnerAvatarButton &&
      _avatarDataManager->MutableUserStatus().avatarCharaCd != AvatarConfig::defaultCharaCd) {
    _partnerAvatarButton->SetInteractable(true);
  }
}

void RoomAvatarClothesSceneController::OnLoaded() {
  // The list is rebuilt from the figures that stand under _itemsParent, and cleared first so that
  // no figure is entered twice. FigureOf and SelectAvatarDirect look nowhere else, so a figure
  // missing from it cannot be edited. All start fixed; only SetMovingAvatar lets one move.
  _equipRoomAvatarList.clear();
  if (_itemsParent) {
    for (const Ref<AvatarController>& figure :
         _itemsParent->GetComponentsInChildren<AvatarController>()) {
      figure->SetMovable(false);
      _equipRoomAvatarList.push_back(figure);
    }
  }
  Reveal({this, [this] { StartTutorial(); }});
}

void RoomAvatarClothesSceneController::StartTutorial() {
  // Input is released first, so that a missing tutorial does not leave it blocked.
  UIManager::Instance().InputOK();
  if (!_tutorial) {
    LogError("The room has no tutorial");
    return;
  }
  tutorial::TutorialControllerBase::Open(_tutorial,
                                         tutorial::TutorialControllerBase::Type::AvatarRoom);
}

// The base class's OnClickThumbnail is not virtual, so this override is what makes a tap reach the
// room's own one. The kind of cell is settled when the listener is added; an item that is not
// found counts as no background, and OnClickThumbnail then returns without doing anything.
void RoomAvatarClothesSceneController::ButtonAddListener(AvatarThumbnailController& thumbnail) {
  const Ref<Button> button = thumbnail.GetButton();
  if (!button) return;
  Ref<AvatarThumbnailController> cell = thumbnail;
  const UserAvatarItemRef item = _avatarDataManager->GetAvatarByUserItemId(thumbnail.Id());
  const bool isBackground = item && item->ItemCategoryCd == kBackground;
  button->OnClick.AddListener(this, [this, cell, isBackground] {
    if (!cell) return;
    StartRoutine(isBackground ? OnClickBgThumbnail(cell) : OnClickThumbnail(cell));
  });
}

void RoomAvatarClothesSceneController::SetPanelVisible(bool isVisible) {
  // While an edit is open its own panel rules the screen, and this call changes nothing, not even
  // _isTouchable. That is why OnClickFix_SwitchDispPanel closes the edit panel before it calls
  // here.
  if (_transPanelCanvas && _transPanelCanvas->IsActiveInHierarchy()) return;
  _isTouchable = isVisible;
  if (_categoryPanelCanvas) _categoryPanelCanvas->SetActive(isVisible);
  if (_categoryPanel) _categoryPanel->SetActive(isVisible);
  // Showing the panels goes back to the categories, so an open item list is closed; hiding them
  // leaves the item list's own state alone.
  if (isVisible && _itemPanel) _itemPanel->SetActive(false);
  if (_mainCanvas) _mainCanvas->SetActive(isVisible);
  if (_invisiblePanelBackButton) _invisiblePanelBackButton->Object().SetActive(!isVisible);
  if (const auto footer = UIManager::Instance().Footer()) footer->SetActive(isVisible);
}

// Switches between the panels and the bare room. The panels do not come back while a figure is
// being moved.
void RoomAvatarClothesSceneController::SetButtonVisible() {
  if (_isTouchable) {
    SetPanelVisible(false);
  } else if (!_movingAvatarObj) {
    SetPanelVisible(true);
  }
}

void RoomAvatarClothesSceneController::Update() {
  if (_isTouchable || !Input::WasPointerPressed()) return;
  SelectAvatarDirect();
}

bool RoomAvatarClothesSceneController::SelectAvatarDirect() {
  if (_movingAvatarObj) return false;
  const Ref<Camera> camera = Camera::GetMain();
  if (!camera) return false;
  const Vec2 pointer = Input::GetPointerPosition();
  // A press on the back button belongs to that button, even when a figure stands behind it.
  if (_invisiblePanelBackButton && _invisiblePanelBackButton->ContainsScreenPoint(pointer)) {
    return false;
  }
  const Vec3 world = camera->ScreenToWorldPoint(pointer);
  std::vector<Ref<AvatarController>> figures;
  for (const Ref<AvatarController>& figure : _equipRoomAvatarList) {
    if (figure && figure->Object().IsActiveInHierarchy()) figures.push_back(figure);
  }
  // The smallest world z comes first and counts as the front: of two figures under the pointer at
  // z 2 and z 5, the one at 2 is picked. Equal depths keep their order in the list.
  std::ranges::stable_sort(figures, {}, [](const Ref<AvatarController>& figure) {
    return figure->Object().GetWorldPosition().z;
  });
  const auto picked = std::ranges::find_if(figures, [&](const Ref<AvatarController>& figure) {
    return figure->OverlapPoint({world.x, world.y});
  });
  if (picked == figures.end()) return false;
  const UserAvatarItemRef item = _avatarDataManager->GetAvatarByUserItemId((*picked)->Id());
  if (!item) return false;
  // Her own figure can be neither mirrored nor removed, the partner can be removed but not
  // mirrored, and a placed thing can be both. The two flags are isReverse and isRemove, in that
  // order.
  if (*picked == _myAvatar) {
    BeginAvatarTrans(*picked, item, false, false);
  } else {
    BeginAvatarTrans(*picked, item, !IsPartnerFigure(*picked), true);
  }
  return true;
}

bool RoomAvatarClothesSceneController::IsPartnerFigure(const Ref<AvatarController>& figure) const {
  // The first test matters when there is no partner: two empty references would otherwise compare
  // as equal.
  return figure && figure == _partnerAvatar;
}

// Gives an empty reference when no figure has the id, which the callers test before they start an
// edit.
Ref<AvatarController> RoomAvatarClothesSceneController::FigureOf(int64_t userItemId) const {
  const auto found = std::ranges::find_if(_equipRoomAvatarList, [&](const auto& figure) {
    return figure && figure->Id() == userItemId;
  });
  return found == _equipRoomAvatarList.end() ? Ref<AvatarController>() : *found;
}

void RoomAvatarClothesSceneController::OnSelectMyAvatar() {
  const UserAvatarItemRef body = _avatarDataManager->GetEquipMyAvatarBody();
  if (!body) return;
  if (const Ref<AvatarController> figure = FigureOf(body->UserItemId)) {
    BeginAvatarTrans(figure, body, false, false);
  }
}

void RoomAvatarClothesSceneController::OnSelectPartnerAvatar() {
  const UserAvatarItemRef body = _avatarDataManager->GetEquipPartnerAvatarBody();
  if (!body) return;
  const Ref<AvatarController> figure = FigureOf(body->UserItemId);
  if (!figure) return;
  const Vec3 at = figure->Object().GetLocalPosition();
  // A partner who was sent away is brought back into view before the edit, at the default x and y
  // but at his own depth. Only the drawn figure moves here; OnClickFix hands the item to
  // FixCoordinate.
  if (AvatarConfig::IsPartnerAvatarRemovePosition(at.x, at.y, at.z)) {
    figure->Object().SetLocalPosition(
        {AvatarConfig::defaultPartnerPosX, AvatarConfig::defaultPartnerPosY, at.z});
  }
  BeginAvatarTrans(figure, body, false, true);
}

// Opens an edit. The callers pass a figure and an item that both exist, since OnClickFix and
// OnClickRemove do nothing without the pair. SetMovingAvatar comes last because it takes both over
// by move.
void RoomAvatarClothesSceneController::BeginAvatarTrans(Ref<AvatarController> figure,
                                                        UserAvatarItemRef item, bool isReverse,
                                                        bool isRemove) {
  if (figure) SetRoomAvatarToRoomAvatarController(figure->Object());
  SwitchDispTransPanel(true);
  SetTransPanelButtonEnable(isReverse, isRemove);
  SetMovingAvatar(std::move(figure), std::move(item));
}

// Tells the drag area which object it moves. EndAvatarTrans passes an empty reference, so that
// later drags no longer reach the figure just edited.
void RoomAvatarClothesSceneController::SetRoomAvatarToRoomAvatarController(
    Ref<GameObject> roomItem) {
  if (!_avatarMoveCollision) return;
  if (const Ref<RoomAvartarController> mover =
          _avatarMoveCollision->GetComponent<RoomAvartarController>()) {
    mover->SetRoomItem(std::move(roomItem));
  }
}

// Swaps the edit panel with the category and main canvases. The title is filled in before the
// panel shows, with the nickname read anew each time. The item list is closed on opening but not
// reopened on closing.
void RoomAvatarClothesSceneController::SwitchDispTransPanel(bool isShow) {
  if (isShow && _transPanelCanvas) {
    if (const Ref<GameObject> title = _transPanelCanvas->FindDescendant("TitlePanel")) {
      if (const Ref<GameObject> label = title->Find("Title/Text")) {
        if (const Ref<Text> text = label->GetComponent<Text>()) {
          text->SetText(_avatarDataManager->MutableUserStatus().nickname + Localize("PLAYER_ROOM"));
        }
      }
    }
  }
  if (_categoryPanelCanvas) _categoryPanelCanvas->SetActive(!isShow);
  if (_itemPanel && isShow) _itemPanel->SetActive(false);
  if (_mainCanvas) _mainCanvas->SetActive(!isShow);
  if (_transPanelCanvas) _transPanelCanvas->SetActive(isShow);
  if (_movingFilter) _movingFilter->SetActive(isShow);
}

void RoomAvatarClothesSceneController::SetTransPanelButtonEnable(bool isReverse, bool isRemove) {
  if (_reverseButton) {
    _reverseButton->SetInteractable(isReverse);
    if (const Ref<GameObject> picture = _reverseButton->Object().Find("Image")) {
      if (const Ref<Image> image = picture->GetComponent<Image>()) {
        // Half opacity shows that the button does not react.
        image->SetColor({1, 1, 1, isReverse ? 1.f : 0.5f});
      }
    }
  }
  if (_removeButton) _removeButton->SetInteractable(isRemove);
}

void RoomAvatarClothesSceneController::SetMovingAvatar(Ref<AvatarController> figure,
                                                       UserAvatarItemRef item) {
  // The old figure is fixed before the new one is freed. When both are the same figure, it
  // therefore ends up movable, and no more than one can be moved at a time.
  if (_movingAvatarObj) _movingAvatarObj->SetMovable(false);
  if (figure) figure->SetMovable(true);
  _movingAvatarObj = std::move(figure);
  _movingAvatarItem = std::move(item);
}

// Only records the choice and shows it on the buttons; the depth changes when OnClickFix passes
// both flags to FixCoordinate. The flags are set before the panel is looked for, so the choice
// holds without one.
void RoomAvatarClothesSceneController::OnFrontBackImageControll(bool isFront, bool isBack) {
  _isSelectToFront = isFront;
  _isSelectToBack = isBack;
  if (!_transPanelCanvas) return;
  const Ref<GameObject> buttons = _transPanelCanvas->FindDescendant("SelectClothesButton");
  if (!buttons) return;
  ShowOnly(buttons->FindDescendant("ToFrontButton"), isFront);
  ShowOnly(buttons->FindDescendant("ToBackButton"), isBack);
}

void RoomAvatarClothesSceneController::OnClickToFront() { OnFrontBackImageControll(true, false); }

void RoomAvatarClothesSceneController::OnClickToBack() { OnFrontBackImageControll(false, true); }

void RoomAvatarClothesSceneController::OnClickRotate() {
  if (_movingAvatarObj) _movingAvatarObj->RotateAvatar();
}

void RoomAvatarClothesSceneController::OnClickReverse() {
  if (_movingAvatarObj) _movingAvatarObj->ReverseAvatar();
}

// Drops the front or back choice and returns the figure to where it was before the move. The edit
// stays open.
void RoomAvatarClothesSceneController::OnClickInitialize() {
  OnFrontBackImageControll(false, false);
  if (_movingAvatarObj && _movingAvatarItem) {
    _movingAvatarObj->InitAvatarCoordinateBeforeMoving(*_movingAvatarItem);
  }
}

void RoomAvatarClothesSceneController::OnClickFix() {
  if (!_movingAvatarObj || !_movingAvatarItem) return;
  _movingAvatarObj->FixCoordinate(*_movingAvatarItem, _isSelectToFront, _isSelectToBack);
  // The coordinates are read back for all the figures and not just the moved one, so that any
  // other item whose place the fix changed is drawn there too.
  for (const Ref<AvatarController>& figure : _equipRoomAvatarList) {
    if (!figure) continue;
    if (const UserAvatarItemRef item = _avatarDataManager->GetAvatarByUserItemId(figure->Id())) {
      figure->SetAvatarCoordinate(item.get());
    }
  }
  EndAvatarTrans();
}

void RoomAvatarClothesSceneController::OnClickRemove() {
  if (!_movingAvatarObj || !_movingAvatarItem) return;
  // The partner is not taken off but parked at the removed position, with his depth kept and no
  // front or back choice. He stays in the list, so OnSelectPartnerAvatar can still find him and
  // bring him back.
  if (IsPartnerFigure(_movingAvatarObj)) {
    const float z = _movingAvatarObj->Object().GetLocalPosition().z;
    _movingAvatarObj->Object().SetLocalPosition(
        {AvatarConfig::removePartnerPosX, AvatarConfig::removePartnerPosY, z});
    _movingAvatarObj->FixCoordinate(*_movingAvatarItem, false, false);
  } else {
    // The erase needs _movingAvatarObj, so it comes before the exchange that empties it. With it
    // empty, EndAvatarTrans does not call SetMovable on a figure that was just put off.
    std::erase(_equipRoomAvatarList, _movingAvatarObj);
    const Ref<AvatarController> figure = std::exchange(_movingAvatarObj, {});
    figure->PutOffRoomAvatar(*_movingAvatarItem);
  }
  EndAvatarTrans();
}

// The common end of an edit, which also runs when nothing was being moved, as after a reset. The
// moving pair is cleared before the panels switch, since SetButtonVisible refuses to show them
// while a figure is set.
void RoomAvatarClothesSceneController::EndAvatarTrans() {
  SetRoomAvatarToRoomAvatarController({});
  OnFrontBackImageControll(false, false);
  if (_movingAvatarObj) _movingAvatarObj->SetMovable(false);
  _movingAvatarObj = {};
  _movingAvatarItem = {};
  OnClickFix_SwitchDispPanel();
  MarkChanged();
}

void RoomAvatarClothesSceneController::OnClickFix_SwitchDispPanel() {
  UpdatePlacementText();
  SwitchDispTransPanel(false);
  SwitchDispCategoryPanel(true);
  // Restores the view that the edit began in. After a press in the bare room _isTouchable is still
  // false, so the canvases that SwitchDispTransPanel(false) has just shown are hidden again.
  SetPanelVisible(_isTouchable);
}

// With 3 things placed and a maximum of 40, both labels read "3/40".
void RoomAvatarClothesSceneController::UpdatePlacementText() {
  const std::string text = std::to_string(_avatarDataManager->GetPlacementNum()) + "/" +
                           std::to_string(AvatarConfig::PlacementNumMax);
  if (_placementNum) _placementNum->SetText(text);
  if (_placementNum2) _placementNum2->SetText(text);
}

void RoomAvatarClothesSceneController::UpdateThumbnailCheckMark() { RefreshCheckMarks(); }

void RoomAvatarClothesSceneController::ShowPlacementMaxDialog() {
  if (_placementMaxDialog) _placementMaxDialog->Show();
}

Routine RoomAvatarClothesSceneController::OnClickThumbnail(
    Ref<AvatarThumbnailController> thumbnail) {
  const UserAvatarItemRef item = _avatarDataManager->GetAvatarByUserItemId(thumbnail->Id());
  if (!item) co_return;
  // Tapping a thing that already stands in the room opens its edit and does not take it away; that
  // is left to the remove button.
  if (item->EquipFlg) {
    if (const Ref<AvatarController> figure = FigureOf(item->UserItemId)) {
      BeginAvatarTrans(figure, item, true, true);
    }
    co_return;
  }
  // Checked before anything is created. With a maximum of 40, the count of 39 still lets one more
  // in, and 40 shows the dialog.
  if (_avatarDataManager->GetPlacementNum() >= AvatarConfig::PlacementNumMax) {
    ShowPlacementMaxDialog();
    co_return;
  }
  const Ref<AvatarController> figure =
      _prefabsInstantiateService->InstantiateAvatarPrefabs(_roomAvatarItem, _itemsParent);
  if (!figure) co_return;
  figure->Object().SetName(item->AvatarItemCd);
  figure->EquipRoomAvatar(*item);
  UIManager::Instance().InputNG();
  if (item->AnimationFlg) {
    co_await figure->LoadRoomAvatarAssetBundle(item->AvatarItemCd);
  } else {
    co_await figure->LoadRoomAvatarImg(item->AvatarItemCd);
  }
  UIManager::Instance().InputOK();
  // The figure may be gone after the wait, so it is tested again, but only after input is
  // released. It joins the list once its picture is loaded, so a press cannot pick it earlier.
  if (!figure) co_return;
  _equipRoomAvatarList.push_back(figure);
  BeginAvatarTrans(figure, item, true, true);
}

Routine RoomAvatarClothesSceneController::OnClickBgThumbnail(
    Ref<AvatarThumbnailController> thumbnail) {
  const UserAvatarItemRef item = _avatarDataManager->GetAvatarByUserItemId(thumbnail->Id());
  if (!item || !_bgAvatar) co_return;
  // A background is switched on or off by its tap, without an edit and without the placement
  // limit. The change is awaited, so that the marks and the list are refreshed after it.
  if (item->EquipFlg) {
    co_await _bgAvatar->PutOffBgAvatar(item);
  } else {
    co_await _bgAvatar->EquipBgAvatar(item);
  }
  UpdateThumbnailCheckMark();
  StartRoutine(ShowThumbnailList(CurrentCategory(), true));
  MarkChanged();
}

void RoomAvatarClothesSceneController::OnClickInitRoomAvatarButton() {
  StartRoutine(ResetAvatar());
}

Routine RoomAvatarClothesSceneController::ResetAvatar() {
  std::vector<Ref<AvatarController>> removed;
  for (const Ref<AvatarController>& figure : _equipRoomAvatarList) {
    if (!figure) continue;
    const UserAvatarItemRef item = _avatarDataManager->GetAvatarByUserItemId(figure->Id());
    // Her own figure and the partner's are of other types, so the reset leaves them standing.
    if (!item || item->AvatarType != AvatarConfig::RoomAvatarType) continue;
    // Cleared before the figure is put off, so that EndAvatarTrans does not touch it afterwards.
    if (figure == _movingAvatarObj) _movingAvatarObj = {};
    figure->PutOffRoomAvatar(*item);
    removed.push_back(figure);
  }
  if (const UserAvatarItemRef initial = _avatarDataManager->GetDefaultBgAvatar();
      initial && _bgAvatar) {
    if (initial->EquipFlg) {
      StartRoutine(_bgAvatar->PutOffBgAvatar(initial));
    } else {
      StartRoutine(_bgAvatar->EquipBgAvatar(initial));
    }
  }
  // The figures leave the list only here, because erasing inside the loop above would invalidate
  // its iterators.
  std::erase_if(_equipRoomAvatarList, [&](const Ref<AvatarController>& figure) {
    return std::ranges::find(removed, figure) != removed.end();
  });
  EndAvatarTrans();
  co_return;
}

// Goes straight back to the categories, without the DestroyObject step that the partner's screen
// takes.
void RoomAvatarClothesSceneController::OnClickBackButton() { SwitchDispCategoryPanel(true); }

// Hides the editing canvases, so that they do not cover the finished room.
void RoomAvatarClothesSceneController::OnFinished() {
  if (_categoryPanelCanvas) _categoryPanelCanvas->SetActive(false);
  if (_mainCanvas) _mainCanvas->SetActive(false);
  LogInfo("The room was saved");
}

}  // namespace meridian::avatar
