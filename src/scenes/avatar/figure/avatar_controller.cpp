/*
 * Draws avatar items as clothes on a figure, as a room background or as movable room items.
 * Clothes reach the figure through EquipAvatarItem, which loads an item's sprites and shows each
 * on the layer of the same name; putting on, taking off and falling back to defaults all end
 * there. What is worn is held both in the layers and in the shared items' EquipFlg, so dressing
 * has to keep the two in step. Loads suspend the routines between steps. A second component times
 * the blinking of the eyes.
 */
#include "scenes/avatar/figure/avatar_controller.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/engine/game_object_extension.h"
#include "foundation/log.h"
#include "platform/animation/animator.h"
#include "platform/controls/button.h"
#include "platform/input/box_collider.h"
#include "platform/scene/unrest.h"
#include "scenes/avatar/figure/avatar_status.h"
#include "scenes/avatar/figure/transform_controller.h"
#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/screens/avatar_scene_base_controller.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"

namespace meridian::avatar {
namespace {

/// An animated piece lies just in front of its layer's own sprite.
constexpr float kPieceDepth = -0.1f;
/// An animated background lies a little in front of its figure.
constexpr float kAnimatedBgDepth = -4;
/// Where a newly placed room item appears.
constexpr float kNewRoomItemY = 667;

// fmod keeps the sign of its input, hence the second step: -45 becomes 315 and 725 becomes 5.
float NormalisedAngle(float degrees) {
  const float angle = std::fmod(degrees, 360.f);
  return angle < 0 ? angle + 360 : angle;
}

Sprite WholePicture(const std::shared_ptr<Texture>& texture, std::string name) {
  if (!texture) return {};
  return Sprite(
      texture,
      {0, 0, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())}, 1,
      {}, std::move(name));
}

/// The frames a second at which the window's loop runs the game.
double FrameRate() {
  // CanRest divides by this rate, so zero or less is replaced by the default of the display
  // settings.
  const int rate = Engine::Get().Display.targetFrameRate;
  return rate > 0 ? rate : DisplaySettings().targetFrameRate;
}

}  // namespace

MERIDIAN_COMPONENT(AvatarController);
MERIDIAN_COMPONENT(QuorlAvatarController);
MERIDIAN_COMPONENT(AvatarAnimeContoroller);

void AvatarController::Describe(Schema<AvatarController>& schema) {
  using Self = AvatarController;
  schema.Optional("_transController", &Self::_transController);
  schema.Optional("_roomItemImage", &Self::_roomItemImage);
  schema.Optional("_rect", &Self::_rect);
  schema.Optional("_pivot", &Self::_pivot);
  schema.Optional("_collider", &Self::_collider);
  schema.Optional("_animationRoomAvatarLayer", &Self::_animationRoomAvatarLayer);
  schema.Optional("_button", &Self::_button);
  schema.Optional("_editArrow", &Self::_editArrow);
  schema.Optional("_avatarDataManager", &Self::_avatarDataManager);
  schema.Optional("_avatarResourceLoadService", &Self::_avatarResourceLoadService);
  schema.Optional("_avatarSceneBaseController", &Self::_avatarSceneBaseController);
  schema.Optional("_id", &Self::_id);
}

void AvatarController::SetServices(Ref<AvatarResourceLoadService> resources,
                                   Ref<AvatarDataManager> data,
                                   Ref<AvatarSceneBaseController> scene) {
  _avatarResourceLoadService = std::move(resources);
  _avatarDataManager = std::move(data);
  _avatarSceneBaseController = std::move(scene);
}

// The layers are gathered once, at the first call, and only those active in the hierarchy at that
// moment count. The flag, not a filled list, marks the search as done, so the figure and its
// layers must be active before this is first called.
const std::vector<Ref<AvatarStatus>>& AvatarController::myAvatarStatus() {
  if (!_hasLayers) {
    _hasLayers = true;
    for (const Ref<AvatarStatus>& layer : Object().GetComponentsInChildren<AvatarStatus>()) {
      if (layer->Object().IsActiveInHierarchy()) _myAvatarStatus.push_back(layer);
    }
  }
  return _myAvatarStatus;
}

Ref<AvatarStatus> AvatarController::FindLayer(std::string_view spritePath) {
  for (const Ref<AvatarStatus>& layer : myAvatarStatus()) {
    if (layer && layer->SpritePath() == spritePath) return layer;
  }
  return {};
}

// The list is taken by value so that it survives the suspensions while items load. An inactive
// figure is only cleared, and nothing is put on it.
Routine AvatarController::InitAvatarStatus(UserAvatarList avatarList, bool setAsDefault) {
  for (const Ref<AvatarStatus>& layer : myAvatarStatus()) {
    layer->ClearAvatarItem();
    // A new set of defaults replaces the old one whole, so that no piece of a former look stays.
    if (setAsDefault) layer->ClearDefault();
  }
  if (!Object().IsActiveInHierarchy()) co_return;
  for (UserAvatarItemRef& item : avatarList) {
    co_await EquipAvatarItem(std::move(item), setAsDefault, true);
  }
}

Routine AvatarController::SetAvatarItemAll(UserAvatarList avatarList) {
  // Defaults go first and the rest keep their order, so an item put on later takes over any layer
  // it shares with a default.
  std::ranges::stable_partition(avatarList, [](const auto& item) { return item->InitEquipFlg; });
  for (UserAvatarItemRef& item : avatarList) co_await EquipAvatarItem(std::move(item), false, true);
}

Task<bool> AvatarController::EnsureSprites(UserAvatarItemRef avatar) {
  // Sprites are made once and kept on the item, so putting it on again loads nothing.
  if (avatar->HasSprites()) co_return true;
  if (!_avatarResourceLoadService) co_return false;
  const AvatarMaterial material =
      co_await _avatarResourceLoadService->LoadAvatarMaterial(avatar->AvatarItemCd);
  if (!material) co_return false;
  avatar->CreateAvatarSprites(material.texture, *material.frames);
  co_return true;
}

Task<Ref<GameObject>> AvatarController::LoadAnimationSource(std::string avatarItemCd) {
  if (!_avatarResourceLoadService) co_return Ref<GameObject>();
  const Template animated =
      co_await _avatarResourceLoadService->LoadAvatarAssetBundle(avatarItemCd);
  if (!animated) co_return Ref<GameObject>();
  // The instance stands beside the figure under the same parent and only supplies pieces:
  // EquipAvatarItem has the named ones moved onto layers and then destroys the rest.
  const Ref<GameObject> source = animated.Instantiate(Object().GetParent());
  source->SetLocalPosition(source->GetLocalPosition() + Object().GetLocalPosition());
  co_return source;
}

void AvatarController::TakeAnimatedPiece(const Ref<GameObject>& source, AvatarStatus& layer,
                                         const std::string& name) const {
  if (!source) return;
  for (const Ref<GameObject>& child : source->GetChildren()) {
    if (child->GetName() != name) continue;
    // The former animated piece goes before the new one moves in, or both would stand on the
    // layer.
    DestroyAllChildren(layer.Object());
    child->SetParent(layer.Object());
    child->SetLocalPosition({0, 0, kPieceDepth});
    SetLayer(child, layer.Object().GetLayer());
    return;
  }
}

// Puts on one item, sprite by sprite. A sprite whose name no layer bears is skipped, and without
// isOverride so is a layer that already shows something. With setAsDefault the item is also
// recorded as its layers' default, and its EquipFlg is left as it was.
Routine AvatarController::EquipAvatarItem(UserAvatarItemRef avatar, bool setAsDefault,
                                          bool isOverride) {
  if (!avatar) co_return;
  if (!co_await EnsureSprites(avatar)) {
    LogWarning("The avatar item {} has no atlas and is not drawn", avatar->AvatarItemCd);
    co_return;
  }
  Ref<GameObject> source;
  if (avatar->AnimationFlg) source = co_await LoadAnimationSource(avatar->AvatarItemCd);
  for (const AvatarSprite& sprite : *avatar->SpriteList) {
    const Ref<AvatarStatus> layer = FindLayer(sprite.SpriteName);
    if (!layer) continue;
    if (!isOverride && layer->ShowsSprite()) continue;
    layer->SetEquip(*avatar);
    if (setAsDefault) layer->SetDefault(*avatar);
    layer->Show(sprite);
    TakeAnimatedPiece(source, *layer, sprite.SpriteName);
  }
  if (!setAsDefault) avatar->EquipFlg = true;
  if (source) source->Destroy();
}

// Swaps an item in for whatever it covers. Nothing changes until its sprites are there, so a
// failed load leaves the figure as it was. Each item it covers is then taken off whole: if a dress
// on layers A and B meets a new top on A, B is cleared as well, and the last step gives B its
// default, if it has one.
Routine AvatarController::EquipAvatar(UserAvatarItemRef avatar) {
  if (!avatar) co_return;
  co_await EnsureSprites(avatar);
  co_await NextFrame();
  if (!avatar->HasSprites()) {
    LogWarning("The avatar item {} has no atlas and is not put on", avatar->AvatarItemCd);
    co_return;
  }
  // The ids are collected before any layer is cleared, since an item's other layers are found by
  // its id. Each id is listed once, and layers with id 0 are passed over.
  std::vector<int64_t> covered;
  for (const Ref<AvatarStatus>& layer : myAvatarStatus()) {
    if (layer->EquipUserItemId() == 0) continue;
    const bool isCovered = std::ranges::any_of(*avatar->SpriteList, [&](const AvatarSprite& s) {
      return s.SpriteName == layer->SpritePath();
    });
    if (isCovered && std::ranges::find(covered, layer->EquipUserItemId()) == covered.end()) {
      covered.push_back(layer->EquipUserItemId());
    }
  }
  for (const int64_t id : covered) {
    if (!_avatarDataManager) break;
    if (const UserAvatarItemRef item = _avatarDataManager->GetAvatarByUserItemId(id)) {
      item->EquipFlg = false;
    }
  }
  for (const Ref<AvatarStatus>& layer : myAvatarStatus()) {
    if (std::ranges::find(covered, layer->EquipUserItemId()) != covered.end()) {
      layer->ClearAvatarItem();
    }
  }
  co_await EquipAvatarItem(avatar, false, true);
  co_await ApplyDefaultAvatar(false);
  // Textures that no layer shows any more are let go of with their last sprite.
}

Routine AvatarController::PutOffAvatar(UserAvatarItemRef avatar) {
  if (!avatar) co_return;
  if (avatar->SpriteList) {
    for (const AvatarSprite& sprite : *avatar->SpriteList) {
      if (const Ref<AvatarStatus> layer = FindLayer(sprite.SpriteName)) layer->ClearAvatarItem();
    }
  }
  avatar->EquipFlg = false;
  co_await ApplyDefaultAvatar(true);
}

// Gives layers that have a default but no item their default back. The default is dressed as a
// whole item, so isOverride decides whether it may also replace what its other layers show.
// HasItem is asked at each turn, after the earlier defaults have been dressed.
Routine AvatarController::ApplyDefaultAvatar(bool isOverride) {
  const std::vector<Ref<AvatarStatus>> layers = myAvatarStatus();
  for (const Ref<AvatarStatus>& layer : layers) {
    if (!layer || !layer->HasDefault() || layer->HasItem()) continue;
    const UserAvatarItemRef item =
        _avatarDataManager ? _avatarDataManager->GetAvatarByUserItemId(layer->DefaultUserItemId())
                           : nullptr;
    if (!item) {
      LogWarning("The default avatar item {} is not in the list", layer->DefaultItemCode());
      continue;
    }
    co_await EquipAvatarItem(item, false, isOverride);
  }
}

void AvatarController::OpenEyes() {
  // Blinking stops first, so that Update starts no further clip once the two alphas are set.
  if (const Ref<AvatarAnimeContoroller> blink = Object().GetComponent<AvatarAnimeContoroller>()) {
    blink->StopAnimation();
  }
  const Ref<AvatarStatus> open = FindLayer(AvatarConfig::MEyesOpen);
  const Ref<AvatarStatus> closed = FindLayer(AvatarConfig::MEyesClose);
  if (!open || !closed) return;
  open->AvatarImage()->SetAlpha(1);
  closed->AvatarImage()->SetAlpha(0);
}

Routine AvatarController::EquipBgAvatar(UserAvatarItemRef avatarItem) {
  if (!avatarItem) co_return;
  if (_avatarDataManager) {
    // The old background is marked off before the new one is marked on, so choosing the one
    // already worn leaves it worn.
    if (const UserAvatarItemRef worn = _avatarDataManager->GetEquipBgAvatar()) {
      worn->EquipFlg = false;
    }
  }
  avatarItem->EquipFlg = true;
  if (avatarItem->AnimationFlg) {
    co_await LoadBgAvatarAssetBundle(avatarItem->AvatarItemCd);
  } else {
    co_await LoadBgAvatarImg(avatarItem->AvatarItemCd);
  }
}

Routine AvatarController::PutOffBgAvatar(UserAvatarItemRef avatarItem) {
  const UserAvatarItemRef fallback =
      _avatarDataManager ? _avatarDataManager->GetDefaultBgAvatar() : nullptr;
  // The item goes off before the default goes on, so taking off the default itself leaves it worn.
  if (avatarItem) avatarItem->EquipFlg = false;
  if (!fallback) {
    LogWarning("There is no default room background");
    co_return;
  }
  fallback->EquipFlg = true;
  co_await LoadBgAvatarImg(fallback->AvatarItemCd);
}

Routine AvatarController::LoadBgAvatarImg(std::string avatarItemCd) {
  if (!_avatarResourceLoadService) co_return;
  const auto texture = co_await _avatarResourceLoadService->LoadAvatarTexture(avatarItemCd);
  const Ref<Image> image = Object().GetComponent<Image>();
  if (!image || !texture) co_return;
  // The still image and the animated instance exclude each other: here the image comes back and
  // the children go, and LoadBgAvatarAssetBundle does the reverse. Both wait for the load, so a
  // failed one leaves the old background standing.
  image->SetEnabled(true);
  DestroyAllChildren(Object());
  image->SetSprite(WholePicture(texture, avatarItemCd));
}

Routine AvatarController::LoadBgAvatarAssetBundle(std::string avatarItemCd) {
  if (!_avatarResourceLoadService) co_return;
  const Template animated =
      co_await _avatarResourceLoadService->LoadAvatarAssetBundle(avatarItemCd);
  if (!animated) co_return;
  if (const Ref<Image> image = Object().GetComponent<Image>()) image->SetEnabled(false);
  DestroyAllChildren(Object());
  const Ref<GameObject> instance = animated.Instantiate(Object());
  const Vec3 at = instance->GetLocalPosition();
  instance->SetLocalPosition({at.x, at.y, kAnimatedBgDepth});
  SetLayer(instance, Object().GetLayer());
}

void AvatarController::SetAvatarCoordinate(const UserAvatarItem* avatarItem) {
  if (!avatarItem) return;
  GameObject& self = Object();
  self.SetLocalPosition({avatarItem->X, avatarItem->Y, avatarItem->Z});
  const Vec3 angles = self.GetLocalEulerAngles();
  // Angle has the opposite sign of the engine's z rotation, and FixCoordinate negates it back.
  // Angle 30 gives z -30, which is read as 330 and stored as -330, the same turn.
  self.SetLocalEulerAngles({angles.x, angles.y, -avatarItem->Angle});
  const Vec3 scale = self.GetLocalScale();
  self.SetLocalScale({avatarItem->ReverseFlg ? -1.f : 1.f, scale.y, scale.z});
}

void AvatarController::InitAvatarPosition(const UserAvatarItem& mainAvatar) {
  GameObject& self = Object();
  _id = mainAvatar.UserItemId;
  self.SetLocalPosition({mainAvatar.X, mainAvatar.Y, mainAvatar.Z});
  const Vec3 angles = self.GetLocalEulerAngles();
  self.SetLocalEulerAngles({angles.x, angles.y, -mainAvatar.Angle});
  self.SetLocalScale({1, 1, 0.1f});
}

Routine AvatarController::LoadRoomAvatarImg(std::string avatarItemCd) {
  if (_animationRoomAvatarLayer) _animationRoomAvatarLayer->SetActive(false);
  if (!_avatarResourceLoadService) co_return;
  const auto texture = co_await _avatarResourceLoadService->LoadAvatarTexture(avatarItemCd);
  if (!texture || !_roomItemImage) co_return;
  const Vec2 size(static_cast<float>(texture->GetWidth()),
                  static_cast<float>(texture->GetHeight()));
  _roomItemImage->SetSprite(WholePicture(texture, avatarItemCd));
  if (_rect) _rect->SetSizeDelta(size);
  // The pivot moves back by half the size, so a picture of 200 by 100 puts it at -100, -50.
  if (_pivot) _pivot->SetLocalPosition({-size.x / 2, -size.y / 2, 0});
  if (_collider) {
    _collider->Size = size;
    _collider->Offset = {};
  }
}

Routine AvatarController::LoadRoomAvatarAssetBundle(std::string avatarItemCd) {
  if (_roomItemImage) _roomItemImage->Object().SetActive(false);
  if (!_avatarResourceLoadService) co_return;
  const Template animated =
      co_await _avatarResourceLoadService->LoadAvatarAssetBundle(avatarItemCd);
  if (animated) LoadRoomAvatarPrefabResource(animated.Instantiate());
}

void AvatarController::LoadRoomAvatarPrefabResource(Ref<GameObject> instance) {
  if (!instance) return;
  if (_animationRoomAvatarLayer) instance->SetParent(_animationRoomAvatarLayer);
  if (_collider) {
    _collider->Size = instance->GetSize();
    _collider->Offset = {};
  }
}

void AvatarController::EquipRoomAvatar(UserAvatarItem& avatarItem) {
  avatarItem.X = 0;
  avatarItem.Y = kNewRoomItemY;
  avatarItem.Z = AvatarConfig::MinZ;
  avatarItem.Angle = 0;
  avatarItem.ReverseFlg = false;
  avatarItem.EquipFlg = true;
  _id = avatarItem.UserItemId;
  SetAvatarCoordinate(&avatarItem);
}

// The item is reset first and the figure's own object destroyed last; callers must not go on using
// this controller.
void AvatarController::PutOffRoomAvatar(UserAvatarItem& avatarItem) {
  avatarItem.X = avatarItem.Y = avatarItem.Z = avatarItem.Angle = 0;
  avatarItem.ReverseFlg = false;
  avatarItem.EquipFlg = false;
  Object().Destroy();
}

void AvatarController::SetMovable(bool isMove) {
  // A figure made movable by its screen's template may name neither.
  if (!_transController) _transController = Object().GetComponent<TransformController>();
  if (!_collider) _collider = Object().GetComponent<BoxCollider2D>();
  if (_transController) _transController->SetEnabled(isMove);
  if (_collider) _collider->SetEnabled(isMove);
  if (_editArrow) _editArrow->Object().SetActive(isMove);
  // Ending the move leaves the figure at its present depth, while starting it takes the figure to
  // TempZ before Setup runs. FixCoordinate does not copy that depth into the item.
  if (!isMove) return;
  const Vec3 at = Object().GetLocalPosition();
  Object().SetLocalPosition({at.x, at.y, static_cast<float>(AvatarConfig::TempZ)});
  if (_transController) _transController->Setup();
}

float AvatarController::CurrentZAngle() const {
  return NormalisedAngle(Object().GetLocalEulerAngles().z);
}

void AvatarController::RotateAvatar() {
  const Vec3 angles = Object().GetLocalEulerAngles();
  Object().SetLocalEulerAngles(
      {angles.x, angles.y, NormalisedAngle(CurrentZAngle() - AvatarConfig::RotateAngleOnce)});
}

// The x scale has to stay exactly 1 or -1, since FixCoordinate reads the mirroring by comparing it
// with -1.
void AvatarController::ReverseAvatar() {
  Object().SetLocalScale({-Object().GetLocalScale().x, 1, 1});
}

void AvatarController::InitAvatarCoordinateBeforeMoving(const UserAvatarItem& avatarItem) {
  GameObject& self = Object();
  self.SetLocalPosition({avatarItem.X, avatarItem.Y, static_cast<float>(AvatarConfig::TempZ)});
  const Vec3 angles = self.GetLocalEulerAngles();
  self.SetLocalEulerAngles({angles.x, angles.y, 0});
  self.SetLocalScale({1, 1, 1});
}

// Writes the figure's placement into the item after a move. With neither choice the item keeps its
// former Z, and with both the front wins. MinZ and MaxZ only steer the sorting that follows, which
// renumbers the standing items.
void AvatarController::FixCoordinate(UserAvatarItem& avatarItem, bool isSelectToFront,
                                     bool isSelectToBack) {
  const Vec3 at = Object().GetLocalPosition();
  avatarItem.X = at.x;
  avatarItem.Y = at.y;
  avatarItem.Angle = -CurrentZAngle();
  avatarItem.ReverseFlg = Object().GetLocalScale().x == -1;
  if (isSelectToFront) {
    avatarItem.Z = AvatarConfig::MinZ;
  } else if (isSelectToBack) {
    avatarItem.Z = AvatarConfig::MaxZ;
  }
  SortAvatarByZ();
}

void AvatarController::SortAvatarByZ() {
  if (!_avatarDataManager) return;
  // Sorting this copy leaves the data manager's order alone, but the items are shared, so the new
  // Z reaches every holder. Equal depths keep their list order. Items with Z 5, 2 and 9 get 2, 1
  // and 3 times IntervalZ. The figures themselves are not moved here.
  UserAvatarList standing = _avatarDataManager->GetEquipRoomAvatar();
  std::ranges::stable_sort(standing, {}, [](const UserAvatarItemRef& item) { return item->Z; });
  for (size_t i = 0; i < standing.size(); ++i) {
    standing[i]->Z = static_cast<float>((i + 1) * AvatarConfig::IntervalZ);
  }
}

bool AvatarController::OverlapPoint(Vec2 worldPoint) const {
  if (!_collider) return false;
  const bool wasEnabled = _collider->IsEnabled();
  // SetMovable(false) leaves the collider off, so it is switched on for the test and then put back
  // as it was.
  _collider->SetEnabled(true);
  const bool inside = _collider->OverlapPoint(worldPoint);
  _collider->SetEnabled(wasEnabled);
  return inside;
}

void AvatarAnimeContoroller::Describe(Schema<AvatarAnimeContoroller>& schema) {
  schema.Optional("_animation", &AvatarAnimeContoroller::_animation);
}

Routine AvatarAnimeContoroller::Start() {
  if (_animation) _animation->Stop();
  // At rest the eyes are open.
  for (const auto& [name, alpha] :
       {std::pair{AvatarConfig::MEyesOpen, 1.f}, {AvatarConfig::MEyesClose, 0.f}}) {
    const Ref<GameObject> eyes = Object().FindDescendant(name);
    const Ref<Image> image = eyes ? eyes->GetComponent<Image>() : Ref<Image>();
    if (image) image->SetAlpha(alpha);
  }
  // Starting from 0, the first Update falls below zero and may play the clip at once.
  _remainNextAnimFrame = 0;
  _started = true;
  co_return;
}

// Counts down in frames and plays the clip once the count is below zero. The next interval is
// drawn as a clip starts, so the clip's own length is part of it; a clip that outlasts the
// interval delays the next one until it ends.
void AvatarAnimeContoroller::Update() {
  if (_isStopping || !_started) return;
  _remainNextAnimFrame -= FramesSinceLastUpdate();
  _lastUpdate = Time::Now();
  if (_remainNextAnimFrame >= 0) return;
  if (_animation && _animation->IsPlaying()) return;
  setNextAnimFrame();
  if (_animation) _animation->Play(kClip);
}

bool AvatarAnimeContoroller::CanRest() {
  if (_isStopping || !_started) return true;
  // Waiting for the clip to end, it looks again in every frame.
  if (_remainNextAnimFrame < 0 || !_lastUpdate) return false;
  // Update acts only below zero, hence the extra frame: with 29 left at 60 frames a second, it
  // wakes 30 frames, or half a second, after the last update.
  Engine::WakeAt(*_lastUpdate + (_remainNextAnimFrame + 1.0) / FrameRate());
  return true;
}

int AvatarAnimeContoroller::FramesSinceLastUpdate() const {
  if (!_lastUpdate) return 1;
  // One frame counts for this update and the rest for the time slept: half a second at 60 frames a
  // second gives 31.
  return 1 + static_cast<int>(std::lround(SleptSince(*_lastUpdate) * FrameRate()));
}

// Update and CanRest both test this flag, so no clip starts afterwards and the blinking no longer
// keeps the scene awake.
void AvatarAnimeContoroller::StopAnimation() {
  _isStopping = true;
  if (_animation) _animation->Stop();
}

void AvatarAnimeContoroller::setNextAnimFrame() {
  _remainNextAnimFrame = animeFrequency + Random::Range(-20, 20);
}

}  // namespace meridian::avatar
