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
  /// Called by each effect as it ends.
  void DestroyParticle();

  bool IsAvailableTapEffect = true;

 private:
  Routine Start() override;
  void Update() override;

  Template _particle;
  Ref<Camera> _camera;
  int _liveCount = 0;
};

}  // namespace meridian
