/*
 * Loads avatar pictures, atlases and templates from the bound packages, and turns templates into
 * figures that know their services. LoadResource comes first, since the other loads read from the
 * packages it binds. Thumbnails, whole pictures and atlases each have a map keyed by item code,
 * which is consulted before a package is read and filled only on success.
 * PrefabsInstantiateService collects its sibling components in Awake and passes them to each
 * figure it makes.
 */
#include "scenes/avatar/services/avatar_resource_load_service.h"

#include "foundation/log.h"
#include "resources/resource_data_manager.h"
#include "scenes/avatar/figure/avatar_controller.h"
#include "scenes/avatar/figure/avatar_thumbnail_controller.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/screens/avatar_scene_base_controller.h"

namespace meridian::avatar {
namespace {

struct MaterialReads {
  std::optional<std::string> picture;
  std::optional<std::string> frames;
};

// Runs as a routine of its own, so it takes everything by value; the shared pointers keep the
// result and the counter alive for whichever side finishes last.
Routine ReadInto(PackageDataRequest package, std::string path,
                 std::shared_ptr<std::optional<std::string>> into, std::shared_ptr<int> left) {
  *into = co_await package.LoadString(std::move(path));
  // Counted down after the result is stored, and also when the file was missing, so zero means
  // both answers are in and the waiter is always released.
  --*left;
}

}  // namespace

MERIDIAN_COMPONENT(AvatarResourceLoadService);
MERIDIAN_COMPONENT(PrefabsInstantiateService);

void AvatarResourceLoadService::Describe(Schema<AvatarResourceLoadService>& /*schema*/) {}

Task<bool> AvatarResourceLoadService::LoadResource() {
  // Only the thumbnails are dropped; whole pictures and atlases already loaded stay in their maps.
  _cacheAvatarTextures.clear();
  co_return co_await LoadPackage({_packageTextureAvatar, _packageTextureChara, _packageTextureItem,
                                  _packageVoiceAvatar, _notPackagePrefabAvatarRoom});
}

// The package is held by reference across the await, so it must outlive the task. The callers here
// pass members of this component and await the result.
Task<std::shared_ptr<Texture>> AvatarResourceLoadService::ReadPicture(
    const PackageDataRequest& package, std::string path) {
  // The path is copied rather than moved, because the warning and the texture's name still need
  // it.
  const std::optional<std::string> bytes = co_await package.LoadString(path);
  if (!bytes) {
    LogWarning("There is no avatar picture {}", path);
    co_return nullptr;
  }
  co_return Texture::Decode(*bytes, path);
}

Task<std::shared_ptr<Texture>> AvatarResourceLoadService::LoadAvatarThumbnail(
    std::string avatarItemCd) {
  if (const auto cached = _cacheAvatarTextures.find(avatarItemCd);
      cached != _cacheAvatarTextures.end()) {
    co_return cached->second;
  }
  auto texture = co_await ReadPicture(_packageTextureAvatar, "thumbnail/" + avatarItemCd + ".png");
  // A failed read is not remembered, so a later call tries again. If two loads of one item
  // overlap, try_emplace keeps the texture that arrived first.
  if (texture) _cacheAvatarTextures.try_emplace(avatarItemCd, texture);
  co_return texture;
}

Task<std::shared_ptr<Texture>> AvatarResourceLoadService::LoadItemThumbnail(std::string itemCd) {
  co_return co_await ReadPicture(_packageTextureItem, "thumbnail/" + itemCd + ".png");
}

Task<std::shared_ptr<Texture>> AvatarResourceLoadService::LoadCharaThumbnail(std::string charaCd) {
  // Character pictures lie in a folder per character: code "c1" reads "/c1/thumbnail/common.png".
  co_return co_await ReadPicture(_packageTextureChara, "/" + charaCd + "/thumbnail/common.png");
}

Task<std::shared_ptr<Texture>> AvatarResourceLoadService::LoadAvatarCharaThumbnail(
    std::string charaCd) {
  co_return co_await ReadPicture(_packageTextureChara, "/" + charaCd + "/thumbnail/avatar.png");
}

Task<std::shared_ptr<Texture>> AvatarResourceLoadService::LoadAvatarTexture(
    std::string avatarItemCd) {
  // The room and its photograph show one background: one picture, decoded once.
  if (const auto kept = _wholePictures.find(avatarItemCd); kept != _wholePictures.end()) {
    co_return kept->second;
  }
  auto texture = co_await ReadPicture(_packageTextureAvatar, "material/" + avatarItemCd + ".png");
  if (texture) _wholePictures.try_emplace(avatarItemCd, texture);
  co_return texture;
}

Task<AvatarMaterial> AvatarResourceLoadService::LoadAvatarMaterial(std::string avatarItemCd) {
  if (const auto kept = _materials.find(avatarItemCd); kept != _materials.end()) {
    co_return kept->second;
  }
  const auto picture = std::make_shared<std::optional<std::string>>();
  const auto frames = std::make_shared<std::optional<std::string>>();
  // One count for each of the two reads started below; another file would need this number raised
  // with it.
  const auto left = std::make_shared<int>(2);
  StartRoutine(ReadInto(_packageTextureAvatar, "material/" + avatarItemCd + ".png", picture, left));
  StartRoutine(ReadInto(_packageTextureAvatar, "json/" + avatarItemCd + ".json", frames, left));
  co_await Until([left] { return *left <= 0; });

  AvatarMaterial material;
  // The first star reaches the shared optional, which is empty when its file could not be read.
  // One file without the other is of no use.
  if (!*picture || !*frames) {
    LogWarning("The atlas of the avatar item {} is missing", avatarItemCd);
    co_return material;
  }
  material.texture = Texture::Decode(**picture, "material/" + avatarItemCd);
  material.frames = std::optional<JsonObject>(Json::TryParseObject(**frames));
  // True only with both a texture and frames, so a picture that fails to decode or a frame list
  // that fails to parse ends here. The caller gets a fresh empty material, not a half-filled one.
  if (!material) {
    LogWarning("The atlas of the avatar item {} cannot be read", avatarItemCd);
    co_return AvatarMaterial();
  }
  // Only complete atlases get this far. The stored copy shares its texture with the one returned.
  _materials.emplace(avatarItemCd, material);
  co_return material;
}

Task<Template> AvatarResourceLoadService::LoadAvatarAssetBundle(std::string avatarItemCd) {
  co_return co_await _notPackagePrefabAvatarRoom.LoadAssetBundle("/" + avatarItemCd, avatarItemCd);
}

void PrefabsInstantiateService::Describe(Schema<PrefabsInstantiateService>& /*schema*/) {}

void PrefabsInstantiateService::Awake() {
  // The three services are looked up on this component's own object, so they have to sit beside
  // it. Figures made before Awake would be given empty references.
  _avatarResourceLoadService = Object().GetComponent<AvatarResourceLoadService>();
  _avatarDataManager = Object().GetComponent<AvatarDataManager>();
  _avatarSceneBaseController = Object().GetComponent<AvatarSceneBaseController>();
}

void PrefabsInstantiateService::Wire(AvatarController& figure) const {
  figure.SetServices(_avatarResourceLoadService, _avatarDataManager, _avatarSceneBaseController);
}

Ref<AvatarController> PrefabsInstantiateService::InstantiateAvatarPrefabs(
    const Ref<AvatarController>& avatar, Ref<GameObject> parent) const {
  if (!avatar) return {};
  // The source is itself a controller on this object, so its clone is expected to carry one and is
  // not tested, unlike a copy made from a template.
  const Ref<GameObject> copy = avatar->Object().Clone(parent);
  copy->SetActive(true);
  const Ref<AvatarController> figure = copy->GetComponent<AvatarController>();
  Wire(*figure);
  return figure;
}

Ref<AvatarController> PrefabsInstantiateService::InstantiateAvatarPrefabs(
    const Template& avatar, Ref<GameObject> parent) const {
  const Ref<GameObject> copy = avatar.Instantiate(parent);
  copy->SetActive(true);
  const Ref<AvatarController> figure = copy->GetComponent<AvatarController>();
  // A template without a controller cannot serve as a figure; its copy is destroyed so that no
  // stray object stays under the parent.
  if (!figure) {
    copy->Destroy();
    return {};
  }
  Wire(*figure);
  return figure;
}

Ref<AvatarController> PrefabsInstantiateService::InstantiateThumbnailPrefabs(
    const Template& avatar, Ref<GameObject> parent) const {
  const Ref<GameObject> copy = avatar.Instantiate(parent);
  const Ref<AvatarController> figure = copy->GetComponent<AvatarController>();
  // Tested before Wire, which needs a real controller to dereference; callers must expect an empty
  // reference.
  if (!figure) {
    copy->Destroy();
    return {};
  }
  Wire(*figure);
  return figure;
}

}  // namespace meridian::avatar
