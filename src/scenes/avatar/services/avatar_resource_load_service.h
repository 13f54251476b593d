#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/json/json.h"
#include "platform/graphics/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "resources/package_catalogue.h"

namespace meridian::avatar {

class AvatarController;
class AvatarDataManager;
class AvatarSceneBaseController;

/// An item's atlas: its picture and its frame list.
struct AvatarMaterial {
  std::shared_ptr<Texture> texture;
  std::optional<JsonObject> frames;

  explicit operator bool() const { return texture && frames; }
};

/// Reads the avatar screens' pictures, atlases and animated items out of their packages. A
/// missing or broken file is logged and answered with nothing, so that no figure waits for ever.
class AvatarResourceLoadService : public Component {
 public:
  static void Describe(Schema<AvatarResourceLoadService>& schema);

  /// Installs and binds the five packages. False when a notice leads to the title. Starts a new
  /// thumbnail cache.
  Task<bool> LoadResource();

  /// Kept for the screen's life, so that a list page's thumbnails are read once.
  Task<std::shared_ptr<Texture>> LoadAvatarThumbnail(std::string avatarItemCd);
  Task<std::shared_ptr<Texture>> LoadItemThumbnail(std::string itemCd);
  Task<std::shared_ptr<Texture>> LoadCharaThumbnail(std::string charaCd);
  Task<std::shared_ptr<Texture>> LoadAvatarCharaThumbnail(std::string charaCd);
  /// The whole picture of a background or a room item; kept, so that every figure of the screen
  /// shares it.
  Task<std::shared_ptr<Texture>> LoadAvatarTexture(std::string avatarItemCd);
  /// Both files of an item's atlas, read side by side; kept, so that trying an item on again
  /// costs nothing.
  Task<AvatarMaterial> LoadAvatarMaterial(std::string avatarItemCd);
  /// The animated template of an item; empty when the bundle lacks it.
  Task<Template> LoadAvatarAssetBundle(std::string avatarItemCd);

  /// Whether the cache answers at once.
  bool HasThumbnail(const std::string& avatarItemCd) const {
    return _cacheAvatarTextures.contains(avatarItemCd);
  }

  const PackageTextureAvatar& TextureAvatar() const { return _packageTextureAvatar; }
  const PackageTextureChara& TextureChara() const { return _packageTextureChara; }
  const PackageTextureItem& TextureItem() const { return _packageTextureItem; }
  const PackageVoiceAvatar& VoiceAvatar() const { return _packageVoiceAvatar; }
  const NotPackagePrefabAvatarRoom& PrefabAvatarRoom() const { return _notPackagePrefabAvatarRoom; }

 private:
  Task<std::shared_ptr<Texture>> ReadPicture(const PackageDataRequest& package, std::string path);

  PackageTextureAvatar _packageTextureAvatar;
  PackageTextureChara _packageTextureChara;
  PackageTextureItem _packageTextureItem;
  PackageVoiceAvatar _packageVoiceAvatar;
  NotPackagePrefabAvatarRoom _notPackagePrefabAvatarRoom;
  std::map<std::string, std::shared_ptr<Texture>> _cacheAvatarTextures;
  std::map<std::string, AvatarMaterial> _materials;
  std::map<std::string, std::shared_ptr<Texture>> _wholePictures;
};

/// Makes figures and thumbnails from their templates and hands them the screen's services.
class PrefabsInstantiateService : public Component {
 public:
  static void Describe(Schema<PrefabsInstantiateService>& schema);

  /// A copy of a figure or its template under `parent`, in its local place, active.
  Ref<AvatarController> InstantiateAvatarPrefabs(const Ref<AvatarController>& avatar,
                                                 Ref<GameObject> parent) const;
  Ref<AvatarController> InstantiateAvatarPrefabs(const Template& avatar,
                                                 Ref<GameObject> parent) const;
  /// The same for a thumbnail, whose active state is the template's.
  Ref<AvatarController> InstantiateThumbnailPrefabs(const Template& avatar,
                                                    Ref<GameObject> parent) const;

 protected:
  void Awake() override;

 private:
  void Wire(AvatarController& figure) const;

  Ref<AvatarResourceLoadService> _avatarResourceLoadService;
  Ref<AvatarDataManager> _avatarDataManager;
  Ref<AvatarSceneBaseController> _avatarSceneBaseController;
};

}  // namespace meridian::avatar
