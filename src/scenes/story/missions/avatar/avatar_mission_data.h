#pragma once

#include <map>
#include <string>
#include <vector>

#include "resources/package_catalogue.h"
#include "scenes/avatar/models/avatar_models.h"
#include "story/content/requests/request_component.h"

namespace meridian::avatar {
class AvatarApiLoadService;
class AvatarController;
class AvatarDataManager;
class AvatarResourceLoadService;
class PrefabsInstantiateService;
class ThumbnailCapture;
}  // namespace meridian::avatar

// What the avatar mission screen knows of avatars: the two that the mission names, the player's
// own, and the save of a new outfit.
namespace meridian::mission {

/// The avatar master by its "item_cd", which the mission's condition names, and the player's
/// item counts.
class UserAvatars : public story::RequestComponent {
 public:
  static constexpr char AvatarMasterAction[] = "avatar/mst";
  static constexpr char UserItemAction[] = "item/list";

  static void Describe(Schema<UserAvatars>&) {}

  RoutineHandle Request() { return Run(Send()); }
  bool IsReady() const { return IsSucceeded() && !IsBusy(); }
  /// The master row of that item code, with the player's count of it; the first row wins.
  Option<std::pair<avatar::AvatarItem, int>> Find(const std::string& itemCode) const;
  /// The replies came without the avatar master. A refusal is not this: its notice leads on.
  bool IsIncomplete() const { return _isIncomplete; }
  /// Rows keyed by "item_cd", the first of each code kept.
  void SetRows(const JsonArray& masterRows, const JsonObject& inventory);

 private:
  Task<bool> Send();

  std::map<std::string, JsonObject> _avatarItems;
  std::map<std::string, int> _inventory;
  bool _isIncomplete = false;
};

/// The texture packages that the mission's views draw from.
class Downloader : public Component {
 public:
  static void Describe(Schema<Downloader>&) {}

  bool IsReady() const { return _isReady; }
  const PackageTextureAvatar& Avatars() const { return _avatars; }
  const PackageTextureMission& Missions() const { return _missions; }

 private:
  Routine Start() override;

  PackageTextureAvatar _avatars;
  PackageTextureMission _missions;
  bool _isReady = false;
};

/// The player's avatar data and figure: the load, the dressing and the save of a new outfit.
class AvatarComponents : public Component {
 public:
  static void Describe(Schema<AvatarComponents>& schema);

  /// The user-avatars request has ended, well or not.
  bool IsReady() const { return _isReady; }
  bool HasFailed() const { return _isReady && _userAvatars->IsIncomplete(); }
  /// Loads the player's avatars and dresses the figure and its room.
  Task<bool> Setup(Ref<avatar::AvatarController> avatarEntity,
                   Ref<avatar::AvatarController> bgEntity, Vec3 position);
  /// Saves the figure's outfit with fresh photographs; false when the save did not reach the
  /// server.
  Task<bool> ChangeAvatar(Ref<avatar::AvatarController> entity);

  Ref<UserAvatars> GetUserAvatars() const { return _userAvatars; }
  Ref<avatar::AvatarDataManager> DataManager() const { return _dataManager; }
  Ref<avatar::AvatarResourceLoadService> ResourceLoad() const { return _resourceLoad; }
  Ref<avatar::PrefabsInstantiateService> InstantiateService() const { return _instantiateService; }
  /// The my-avatar items worn at the load or after the last save.
  const avatar::UserAvatarList& InitialAvatars() const { return _initialAvatars; }

 private:
  Routine Start() override;
  Routine LoadMyAvatar(Ref<avatar::AvatarController> avatarEntity,
                       Ref<avatar::AvatarController> bgEntity);

  Ref<avatar::AvatarResourceLoadService> _resourceLoad;
  Ref<avatar::PrefabsInstantiateService> _instantiateService;
  Ref<avatar::AvatarApiLoadService> _avatarApi;
  Ref<UserAvatars> _userAvatars;
  Ref<avatar::AvatarDataManager> _dataManager;
  Ref<avatar::AvatarController> _captureBg;
  Ref<GameObject> _capturePanel;
  Ref<avatar::ThumbnailCapture> _capture;
  avatar::UserAvatarList _initialAvatars;
  bool _isReady = false;
};

}  // namespace meridian::mission
