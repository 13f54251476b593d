#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/schema.h"
#include "scenes/avatar/models/avatar_models.h"

namespace meridian {
class Animator;
class BoxCollider2D;
class Button;
}  // namespace meridian

namespace meridian::avatar {

class AvatarDataManager;
class AvatarResourceLoadService;
class AvatarSceneBaseController;
class AvatarStatus;
class TransformController;

/// Draws one avatar thing and changes what it wears. What its template holds makes it a layered
/// figure (children with `AvatarStatus` layers), the room's background (an image on its own
/// object) or a placed room item (an image sized to the item, with a collider and a gesture).
/// Loads come from the screen's resource service; the screen's data manager holds the items.
class AvatarController : public Component {
 public:
  static void Describe(Schema<AvatarController>& schema);

  void SetServices(Ref<AvatarResourceLoadService> resources, Ref<AvatarDataManager> data,
                   Ref<AvatarSceneBaseController> scene);
  const Ref<AvatarDataManager>& GetAvatarDataManager() const { return _avatarDataManager; }
  const Ref<AvatarResourceLoadService>& GetResourceLoadService() const {
    return _avatarResourceLoadService;
  }
  const Ref<AvatarSceneBaseController>& GetSceneBaseController() const {
    return _avatarSceneBaseController;
  }
  /// The `UserItemId` of the item that the figure stands for.
  int64_t Id() const { return _id; }
  void SetAvatarId(const UserAvatarItem& item) { _id = item.UserItemId; }

  // The layered figure.
  /// Every active layer below the figure, in hierarchy order; found once.
  const std::vector<Ref<AvatarStatus>>& myAvatarStatus();
  /// The first layer of that name.
  Ref<AvatarStatus> FindLayer(std::string_view spritePath);
  /// Clears every layer (defaults too when `setAsDefault`), then draws the items one after
  /// another, so that none can paint over another that was drawn first.
  Routine InitAvatarStatus(UserAvatarList avatarList, bool setAsDefault);
  /// Defaults first, then the others, each group in list order.
  Routine SetAvatarItemAll(UserAvatarList avatarList);
  Routine EquipAvatarItem(UserAvatarItemRef avatar, bool setAsDefault, bool isOverride);
  /// Puts a chosen item on; whatever it covers comes off whole, and defaults fill what is left.
  Routine EquipAvatar(UserAvatarItemRef avatar);
  /// Takes an item off; defaults are drawn again over its layers.
  Routine PutOffAvatar(UserAvatarItemRef avatar);
  Routine ApplyDefaultAvatar(bool isOverride);
  /// Stops the blink for good, with the eyes open.
  void OpenEyes();

  // The background.
  Routine EquipBgAvatar(UserAvatarItemRef avatarItem);
  Routine PutOffBgAvatar(UserAvatarItemRef avatarItem);
  Routine LoadBgAvatarImg(std::string avatarItemCd);
  Routine LoadBgAvatarAssetBundle(std::string avatarItemCd);

  // Figures in the room.
  void SetAvatarCoordinate(const UserAvatarItem* avatarItem);
  void InitAvatarPosition(const UserAvatarItem& mainAvatar);
  Routine LoadRoomAvatarImg(std::string avatarItemCd);
  Routine LoadRoomAvatarAssetBundle(std::string avatarItemCd);
  void LoadRoomAvatarPrefabResource(Ref<GameObject> instance);
  void EquipRoomAvatar(UserAvatarItem& avatarItem);
  void PutOffRoomAvatar(UserAvatarItem& avatarItem);
  void SetMovable(bool isMove);
  void RotateAvatar();
  void ReverseAvatar();
  void InitAvatarCoordinateBeforeMoving(const UserAvatarItem& avatarItem);
  void FixCoordinate(UserAvatarItem& avatarItem, bool isSelectToFront, bool isSelectToBack);
  void SortAvatarByZ();
  bool OverlapPoint(Vec2 worldPoint) const;

 private:
  /// The sprites of the item, loaded once. False when its atlas could not be read.
  Task<bool> EnsureSprites(UserAvatarItemRef avatar);
  /// The animated template, under the figure's parent.
  Task<Ref<GameObject>> LoadAnimationSource(std::string avatarItemCd);
  void TakeAnimatedPiece(const Ref<GameObject>& source, AvatarStatus& layer,
                         const std::string& name) const;
  float CurrentZAngle() const;

  Ref<TransformController> _transController;
  Ref<Image> _roomItemImage;
  Ref<GameObject> _rect;
  Ref<GameObject> _pivot;
  Ref<BoxCollider2D> _collider;
  Ref<AvatarDataManager> _avatarDataManager;
  Ref<GameObject> _animationRoomAvatarLayer;
  Ref<AvatarSceneBaseController> _avatarSceneBaseController;
  Ref<AvatarResourceLoadService> _avatarResourceLoadService;
  Ref<Button> _button;
  Ref<Image> _editArrow;
  int64_t _id = 0;
  std::vector<Ref<AvatarStatus>> _myAvatarStatus;
  bool _hasLayers = false;
};

/// The figure of the layered avatars, the background and the room items.
class QuorlAvatarController : public AvatarController {
 public:
  static void Describe(Schema<QuorlAvatarController>& schema) {
    schema.Inherit<AvatarController>();
  }
};

/// Blinks the eyes of a layered figure through its clip "Blink": the first blink on the first
/// frame, then every 281 to 320 frames. Frames that a loop at rest slept through count as well,
/// as the frames of the game's rate that fit in the sleep.
class AvatarAnimeContoroller : public Component {
 public:
  static constexpr int animeFrequency = 300;
  static constexpr char kClip[] = "Blink";

  static void Describe(Schema<AvatarAnimeContoroller>& schema);

  void StopAnimation();
  void setNextAnimFrame();
  int RemainingFrames() const { return _remainNextAnimFrame; }

 protected:
  Routine Start() override;
  void Update() override;
  /// Between blinks it waits for the moment of the next.
  bool CanRest() override;
  void OnDisable() override { _lastUpdate.reset(); }

 private:
  /// The frames since the last update: this one, and those that a rest slept through.
  int FramesSinceLastUpdate() const;

  Ref<Animator> _animation;
  int _remainNextAnimFrame = 0;
  std::optional<double> _lastUpdate;
  bool _isStopping = false;
  bool _started = false;
};

}  // namespace meridian::avatar
