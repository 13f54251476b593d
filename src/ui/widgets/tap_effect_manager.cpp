/*
 * Shows a particle effect where the pointer goes down and keeps finished effects for reuse. A
 * press goes from Update to AddEffect, which takes a spare or builds a new effect and counts it as
 * live. The component on the effect then polls its particles and hands it back through
 * DestroyParticle. Each AddEffect needs exactly one DestroyParticle, or the live count that
 * switches the camera drifts.
 */
#include "ui/widgets/tap_effect_manager.h"

#include "platform/animation/particle_system.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"

namespace meridian {
namespace {

/// Removes one effect once all of its particles have gone.
class TapEffectParticleSystem : public Component {
 private:
  void Update() override {
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>()) {
      if (system->IsAlive()) return;
    }
    TapEffectManager::Instance()->DestroyParticle(Object());
  }
};

MERIDIAN_COMPONENT(TapEffectParticleSystem);

}  // namespace

MERIDIAN_COMPONENT(TapEffectManager);

void TapEffectManager::Describe(Schema<TapEffectManager>& schema) {
  schema.Field("_particle", &TapEffectManager::_particle);
  schema.Field("_camera", &TapEffectManager::_camera);
}

Ref<TapEffectManager> TapEffectManager::Instance() {
  Initialize();
  return Find();
}

void TapEffectManager::Initialize() {
  if (!Find()) Instantiate("Prefabs/TapEffect")->KeepAcrossScenes();
}

Routine TapEffectManager::Start() {
  // A tap may have been added before Start runs; switching the camera off regardless would hide
  // that effect.
  _camera->Object().SetActive(_liveCount > 0);
  co_return;
}

void TapEffectManager::Update() {
  if (IsAvailableTapEffect && Input::WasPointerPressed()) AddEffect(Input::GetPointerPosition());
}

void TapEffectManager::AddEffect(Vec2 screenPoint) {
  _camera->Object().SetActive(true);
  // A spare whose object has since been destroyed tests false, and must go before one is taken and
  // used below.
  std::erase_if(_spare, [](const Ref<GameObject>& effect) { return !effect; });
  Ref<GameObject> effect;
  if (_spare.empty()) {
    effect = _particle.Instantiate();
    effect->KeepAcrossScenes();
  } else {
    effect = _spare.back();
    _spare.pop_back();
    effect->SetActive(true);
  }
  effect->SetWorldPosition(_camera->ScreenToWorldPoint(screenPoint));
  for (const Ref<ParticleSystem>& system : effect->GetComponentsInChildren<ParticleSystem>()) {
    system->Play();
  }
  ++_liveCount;
}

void TapEffectManager::DestroyParticle(GameObject& effect) {
  effect.SetActive(false);
  _spare.emplace_back(&effect);
  if (--_liveCount == 0) _camera->Object().SetActive(false);
}

}  // namespace meridian
