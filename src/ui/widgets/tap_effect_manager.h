#pragma once

#include "ui/singleton_component.h"

namespace meridian {

class Camera;

/// The sparkle wherever the screen is touched. It outlives scenes.
class TapEffectManager : public SingletonMonoBehaviour<TapEffectManager> {
 public:
  static void Describe(Schema<TapEffectManager>& schema);

  /// Made when there is none.
  static Ref<TapEffectManager> Instance();
  static void Initialize();

  void AddEffect(Vec2 screenPoint);
  /// Called by each effect as it ends. The effect is put away, for a later tap to show again.
  void DestroyParticle(GameObject& effect);

  bool IsAvailableTapEffect = true;

 private:
  Routine Start() override;
  void Update() override;
  bool CanRest() override { return true; }

  Template _particle;
  Ref<Camera> _camera;
  /// Effects that have ended, inactive: a tap shows one again rather than build another.
  std::vector<Ref<GameObject>> _spare;
  int _liveCount = 0;
};

}  // namespace meridian
