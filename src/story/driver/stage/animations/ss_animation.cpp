/*
 * Loads effect animations from packages and wraps them as entities. The factory looks up the id in
 * its table, creates an object with a loader on it and prepares that loader with the row, the data
 * request and the shared bundle map. Load fetches the template, OnLoadSuccess puts an instance
 * under the effect layer, and the callback receives an entity that controls it. The loader and the
 * instance are separate objects, so disposing of the loader leaves the animation on stage.
 */
#include "story/driver/stage/animations/ss_animation.h"

#include "foundation/engine/game_object_extension.h"
#include "platform/animation/sprite_animation.h"
#include "platform/scene/templates/schema.h"
#include "story/driver/stage/layers/overlay_layers.h"

namespace meridian::story {

MERIDIAN_COMPONENT(SSAnimationLoaderFactory);

SSAnimationEntity::SSAnimationEntity(Ref<SpriteAnimation> control, std::string animationName,
                                     int loopCount)
    : _controller(control),
      _name(control->Object().GetName()),
      _animationName(std::move(animationName)),
      _loopCount(loopCount) {}

bool SSAnimationEntity::IsPlaying() const { return _controller && _controller->IsPlaying(); }

void SSAnimationEntity::SetPosition(Vec3 position) {
  if (_controller) _controller->Object().SetLocalPosition(position);
}

void SSAnimationEntity::Play() {
  // The count holds the repeats and Play takes the total: 0 plays once, 2 plays three times.
  if (_controller) _controller->Play(_animationName, _loopCount + 1);
}

void SSAnimationEntity::Stop() {
  if (_controller) _controller->Stop();
}

void SSAnimationEntity::Destroy() {
  if (_controller) _controller->Object().Destroy();
}

void SSAnimationLoader::Prepare(Ref<GameObject> parent, SSAnimationInfo info,
                                PackageDataRequest dataRequest,
                                std::shared_ptr<SSAnimationBundles> bundles) {
  _parent = parent;
  _info = std::move(info);
  _dataRequest = std::move(dataRequest);
  _bundles = std::move(bundles);
}

std::shared_ptr<AssetBundle> SSAnimationLoader::LoadAssetBundleFromCache(const std::string& path) {
  if (!_bundles) return nullptr;
  const auto found = _bundles->find(path);
  return found == _bundles->end() ? nullptr : found->second;
}

void SSAnimationLoader::SetCache(const std::string& path, std::shared_ptr<AssetBundle> bundle) {
  if (_bundles) _bundles->insert_or_assign(path, std::move(bundle));
}

void SSAnimationLoader::Load() {
  // Named before the load, because the name is also the asset to look for, the name in the failure
  // log and later that of the instance. A PrefabName of "a" gives "a_Control".
  Object().SetName(_info.PrefabName + "_Control");
  StartRoutine(LoadPackage(_dataRequest, SsAnimationPackageName, Object().GetName()));
}

void SSAnimationLoader::OnLoadSuccess(const Template& asset) {
  const auto control = InstantiateComponent<SpriteAnimation>(asset, _parent->GetChild(0));
  if (!control) return OnLoadFailed(Reason::CanNotLoadAsset);

  GameObject& instance = control->Object();
  instance.SetName(Object().GetName());
  instance.SetLocalScale({1, 1, 1});
  instance.SetLocalPosition({0, 0, 0});
  instance.SetLayer(_parent->GetLayer());
  // Comes last, since the receiver may dispose of this loader inside the callback, as
  // AnimationManager does.
  _callback(std::make_shared<SSAnimationEntity>(control, _info.AnimationName, _info.LoopCount));
}

void SSAnimationLoaderFactory::SetEffectMaster(const std::vector<SSAnimationInfo>& infos) {
  _infos.clear();
  for (const SSAnimationInfo& info : infos) _infos.emplace(info.Id, info);
}

Ref<IAnimationLoader> SSAnimationLoaderFactory::Create(const std::string& animationId) {
  const auto info = _infos.find(animationId);
  const auto layer = Object().GetComponentInChildren<EffectLayer>(/*includeInactive=*/true);
  if (info == _infos.end() || !layer) return {};
  // The object is created after both checks, so an unknown id or a missing layer leaves nothing
  // behind in the scene.
  const auto loader = GameObject::Create(animationId)->AddComponent<SSAnimationLoader>();
  loader->Prepare(layer->Object(), info->second, _dataRequest, _bundles);
  return loader;
}

}  // namespace meridian::story
