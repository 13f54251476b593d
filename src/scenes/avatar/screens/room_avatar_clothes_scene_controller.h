#pragma once

#include <vector>

#include "platform/scene/templates/template.h"
#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/screens/my_avatar_clothes_scene_controller.h"

namespace meridian {
class BoxCollider2D;
class Button;
class Modal;
class Text;
}  // namespace meridian

namespace meridian::avatar {

class RoomAvartarController;

/// The player's room: a background, her figure, her partner's and up to 40 things, each of which
/// she places, drags, turns, mirrors, brings forward or sends back, and takes away. The dress-up's
/// lists, finish and leaving are those of the other dress-up screens; the editing is its own.
class RoomAvatarClothesSceneController : public MyAvatarClothesSceneController {
 public:
  static void Describe(Schema<RoomAvatarClothesSceneController>& schema);

  void SetButtonVisible();
  void SetPanelVisible(bool isVisible);
  /// Edits the frontmost figure under the pointer; false when there is none.
  bool SelectAvatarDirect();
  void OnSelectMyAvatar();
  void OnSelectPartnerAvatar();
  void OnClickToFront();
  void OnClickToBack();
  void OnClickRotate();
  void OnClickReverse();
  void OnClickInitialize();
  void OnClickFix();
  void OnClickRemove();
  void OnClickInitRoomAvatarButton();
  void OnClickBackButton() override;
  void ShowPlacementMaxDialog();

  const std::vector<Ref<AvatarController>>& EquipRoomAvatarList() const {
    return _equipRoomAvatarList;
  }
  const Ref<AvatarController>& MovingAvatar() const { return _movingAvatarObj; }
  bool IsTouchable() const { return _isTouchable; }

 protected:
  const char* ClothesType() const override { return AvatarConfig::RoomAvatarType; }
  /// The room has no one figure to dress, and keeps no copy at the finish.
  Ref<AvatarController> Figure() const override { return {}; }
  void BeforeLoad() override;
  void OnLoaded() override;
  Routine ResetAvatar() override;
  void OnFinished() override;
  void ButtonAddListener(AvatarThumbnailController& thumbnail) override;

 private:
  void Awake() override;
  void Update() override;
  /// It waits for a tap on a figure.
  bool CanRest() override { return true; }
  void StartTutorial();
  Routine OnClickThumbnail(Ref<AvatarThumbnailController> thumbnail);
  Routine OnClickBgThumbnail(Ref<AvatarThumbnailController> thumbnail);
  void BeginAvatarTrans(Ref<AvatarController> figure, UserAvatarItemRef item, bool isReverse,
                        bool isRemove);
  void EndAvatarTrans();
  void OnFrontBackImageControll(bool isFront, bool isBack);
  void UpdatePlacementText();
  void UpdateThumbnailCheckMark();
  void SetTransPanelButtonEnable(bool isReverse, bool isRemove);
  void SetMovingAvatar(Ref<AvatarController> figure, UserAvatarItemRef item);
  void SetRoomAvatarToRoomAvatarController(Ref<GameObject> roomItem);
  void SwitchDispTransPanel(bool isShow);
  void OnClickFix_SwitchDispPanel();
  Ref<AvatarController> FigureOf(int64_t userItemId) const;
  bool IsPartnerFigure(const Ref<AvatarController>& figure) const;

  Ref<GameObject> _mainCanvas;
  Ref<GameObject> _transPanelCanvas;
  Ref<GameObject> _categoryPanelCanvas;
  Ref<GameObject> _movingFilter;
  Ref<BoxCollider2D> _invisiblePanelBackButton;
  Ref<Button> _partnerAvatarButton;
  Ref<Button> _rotateBtn;
  Ref<Button> _reverseButton;
  Ref<Button> _removeButton;
  Ref<Modal> _placementMaxDialog;
  Template _tutorial;
  Ref<GameObject> _avatarMoveCollision;
  Ref<Text> _placementNum;
  Ref<Text> _placementNum2;

  std::vector<Ref<AvatarController>> _equipRoomAvatarList;
  UserAvatarItemRef _movingAvatarItem;
  Ref<AvatarController> _movingAvatarObj;
  bool _isSelectToFront = false;
  bool _isSelectToBack = false;
  bool _isTouchable = true;
};

}  // namespace meridian::avatar
