/*
 * Loads an effect template by name and turns it into a sprite animation entity below MasterLayer.
 * The my page request only builds the template's name and forwards to the sprite request, which
 * does the work. There the loader's success callback stores the template and raises a flag, and
 * the instance is made after the load has been awaited.
 */
#include "events/elect/elect_event_effects.h"

#include "events/elect/ss_animation_loader.h"
#include "foundation/engine/game_object_extension.h"
#include "platform/animation/sprite_animation.h"

namespace meridian::elect_event {

Routine PackagePrefabElectEventEffect::RequestLoadMypageEffectAsync(story::SSAnimationInfo info,
                                                                    EntityCallback callback) {
  // A PrefabName of "heart" asks for the template "heart_Control".
  co_await RequestLoadSpriteAsync({}, info.PrefabName + "_Control", info.AnimationName,
                                  info.LoopCount, std::move(callback));
}

Routine PackagePrefabElectEventEffect::RequestLoadSpriteAsync(std::string /*path*/,
                                                              std::string prefabName,
                                                              std::string animationName,
                                                              int loopCount,
                                                              EntityCallback callback) {
  // The request may be copied or gone by the time the load ends: the routine keeps its state.
  const std::shared_ptr<Template> extracted = _oExtractedEffect;
  // Read before the wait, so a later change of MasterLayer does not move an effect already on its
  // way. It is tested again after the load.
  const Ref<GameObject> layer = MasterLayer;
  // The stored template cannot tell whether this load worked, since it may still hold what an
  // earlier one delivered. Only this flag can.
  bool loaded = false;
  const auto loader = GameObject::Create(prefabName)->AddComponent<SSAnimationLoader>();
  loader->SetLoadSuccessCallback({loader, [extracted, &loaded](const Template& asset) {
                                    *extracted = asset;
                                    loaded = true;
                                  }});
  loader->SetLoadFailedCallback({loader, [](SSAnimationLoader::Reason2) {}});
  loader->SetLoadFinishedCallback({loader, [] {}});
  co_await loader->LoadAsync(*this, SsAnimationPackageName, prefabName);
  loader->Dispose();

  std::shared_ptr<story::IAnimationEntity> entity;
  if (loaded && layer) {
    if (const auto control = InstantiateComponent<SpriteAnimation>(*extracted, layer)) {
      GameObject& instance = control->Object();
      // Scale and position are local, so the effect sits at its layer's origin and follows it.
      instance.SetLocalScale({1, 1, 1});
      instance.SetLocalPosition({0, 0, 0});
      instance.SetLayer(layer->GetLayer());
      entity =
          std::make_shared<story::SSAnimationEntity>(control, std::move(animationName), loopCount);
    }
  }
  callback(std::move(entity));
}

}  // namespace meridian::elect_event
