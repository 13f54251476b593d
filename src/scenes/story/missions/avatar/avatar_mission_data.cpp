/*
 * Fetches what the mission screen needs to know of avatars, then dresses the player's figure from
 * it and saves a changed outfit. The texture packages and the user-avatars request each load in a
 * component's own Start, which raises a ready flag at its end. Setup is a separate step that fills
 * the data manager, and ChangeAvatar reads the worn items from that same manager, so Setup has to
 * succeed first.
 */
#include "scenes/story/missions/avatar/avatar_mission_data.h"

#include "foundation/engine/game_object_extension.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/graphics/camera_capture.h"
#include "resources/resource_data_manager.h"
#include "scenes/avatar/figure/avatar_controller.h"
#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/services/avatar_api_load_service.h"
#include "scenes/avatar/services/avatar_capture.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"

namespace meridian::mission {
namespace {

using ::meridian::AvatarConfig;

// Item categories that LoadMyAvatar looks for among the worn items: the first gives the figure its
// avatar id, the second dresses the room behind it.
constexpr char kMyBody[] = "mav_01";
constexpr char kBackground[] = "rav_01";

}  // namespace

MERIDIAN_COMPONENT(UserAvatars);
MERIDIAN_COMPONENT(Downloader);
MERIDIAN_COMPONENT(AvatarComponents);

// Both failures return false, but only a reply without the master sets _isIncomplete, which
// AvatarComponents::HasFailed reports.
Task<bool> UserAvatars::Send() {
  const auto replies = co_await RequestUserAndMaster(this, {UserItemAction}, {AvatarMasterAction});
  if (!replies) co_return false;
  // Tested before SetRows, so a reply without the master leaves both maps as they were.
  if (!replies->master.GetData(AvatarMasterAction).IsArray()) {
    LogWarning("The reply holds no avatar master");
    _isIncomplete = true;
    co_return false;
  }
  SetRows(replies->master.GetData(AvatarMasterAction).Elements(),
          replies->user.GetObject(UserItemAction));
  co_return true;
}

// Clears both maps first, so a repeated request replaces the old rows. Counts of a repeated code
// are not summed: entries of 2 and then 5 leave 2.
void UserAvatars::SetRows(const JsonArray& masterRows, const JsonObject& inventory) {
  _avatarItems.clear();
  for (const Json& row : masterRows) {
    if (row.IsObject())
      _avatarItems.try_emplace(row.Members().GetAsString("item_cd"), row.Members());
  }
  _inventory.clear();
  for (const JsonObject& item : inventory.GetAsArray<JsonObject>("item_list")) {
    _inventory.try_emplace(item.GetAsString("item_cd"), item.GetAsInt("item_count"));
  }
}

// The master decides: a code it lacks gives an empty result even if the inventory counts it, while
// a master row without an inventory entry gives a count of 0.
Option<std::pair<avatar::AvatarItem, int>> UserAvatars::Find(const std::string& itemCode) const {
  const auto row = _avatarItems.find(itemCode);
  if (row == _avatarItems.end()) return {};
  const auto count = _inventory.find(itemCode);
  return std::pair(avatar::AvatarItem(row->second), count == _inventory.end() ? 0 : count->second);
}

// When the packages fail to load the flag stays false, and the picture routines that wait on it
// stay waiting.
Routine Downloader::Start() {
  _isReady = false;
  if (!co_await LoadPackage({_avatars, _missions})) co_return;  // A notice leads to the title.
  _isReady = true;
}

void AvatarComponents::Describe(Schema<AvatarComponents>& schema) {
  using Self = AvatarComponents;
  schema.Field("_resourceLoad", &Self::_resourceLoad);
  schema.Field("_instantiateService", &Self::_instantiateService);
  schema.Field("_avatarApi", &Self::_avatarApi);
  schema.Field("_userAvatars", &Self::_userAvatars);
  schema.Field("_dataManager", &Self::_dataManager);
  schema.Field("_captureBg", &Self::_captureBg);
  schema.Field("_capturePanel", &Self::_capturePanel);
  schema.Field("_capture", &Self::_capture);
}

Routine AvatarComponents::Start() {
  co_await _userAvatars->Request();
  _isReady = true;
}

Task<bool> AvatarComponents::Setup(Ref<avatar::AvatarController> avatarEntity,
                                   Ref<avatar::AvatarController> bgEntity, Vec3 position) {
  // The capture room is included because ChangeAvatar dresses it later for the photographs.
  for (const Ref<avatar::AvatarController>& figure : {avatarEntity, bgEntity, _captureBg}) {
    figure->SetServices(_resourceLoad, _dataManager, {});
  }
  if (!co_await _resourceLoad->LoadResource()) co_return false;
  const auto replies = co_await _avatarApi->OnLoadAvatarApi(false);
  if (!replies) co_return false;
  _dataManager->SetAvatarData(replies->user, replies->master);
  _dataManager->SetVoiceData(replies->master, {AvatarConfig::MyAvatarType});
  // Needs the user data set above, since it walks the data manager's list.
  co_await LoadMyAvatar(avatarEntity, bgEntity);
  avatarEntity->Object().SetLocalPosition(position);
  co_return true;
}

Routine AvatarComponents::LoadMyAvatar(Ref<avatar::AvatarController> avatarEntity,
                                       Ref<avatar::AvatarController> bgEntity) {
  for (const avatar::UserAvatarItemRef& item : _dataManager->GetUserAvatarList()) {
    if (!item->EquipFlg) continue;
    if (item->ItemCategoryCd == kMyBody) avatarEntity->SetAvatarId(*item);
    if (item->ItemCategoryCd == kBackground) co_await bgEntity->EquipBgAvatar(item);
  }
  co_await avatarEntity->InitAvatarStatus(_dataManager->GetDefaultMyAvatar(), true);
  // Kept as the outfit last known to the server; ChangeAvatar replaces it only after a save.
  _initialAvatars = _dataManager->GetEquipMyAvatar();
  co_await avatarEntity->SetAvatarItemAll(_initialAvatars);
}

// Photographs a copy, so the figure on screen keeps its place, rotation and layer. The outfit sent
// comes from the data manager, not from the entity, so the manager must already hold the new items
// as equipped.
Task<bool> AvatarComponents::ChangeAvatar(Ref<avatar::AvatarController> entity) {
  co_await _captureBg->EquipBgAvatar(_dataManager->GetEquipBgAvatar());
  const Ref<avatar::AvatarController> copy =
      _instantiateService->InstantiateAvatarPrefabs(entity, _capturePanel);
  copy->Object().SetLocalPosition({0, 0, static_cast<float>(AvatarConfig::CaptureMyAvatarZ)});
  copy->Object().SetLocalEulerAngles({});
  SetLayer(copy->Object(), NameToLayer(AvatarConfig::CaptureLayerName));
  copy->OpenEyes();
  const avatar::CapturedImages images = co_await _capture->CreateImages();
  // Destroyed before the save is awaited, so the copy is gone whether or not the save succeeds.
  copy->Object().Destroy();

  const auto reply = co_await _avatarApi->OnSaveApi(
      _dataManager->MutableUserStatus().avatarCharaCd, images.full, images.half,
      avatar::AvatarApiLoadService::BuildEquipAvatars(_dataManager->GetEquipAvatarList()),
      AvatarConfig::MyAvatarType);
  // A failed save leaves _initialAvatars at the earlier outfit.
  if (!reply) co_return false;
  _initialAvatars = _dataManager->GetEquipMyAvatar();
  co_return true;
}

}  // namespace meridian::mission
