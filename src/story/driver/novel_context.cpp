/*
 * Binds the context's scene references, takes the application's sound system on Awake and creates
 * the animation manager on demand.
 */
#include "story/driver/novel_context.h"

#include "platform/scene/templates/schema.h"
#include "sound/mixer_sound_sub_system.h"
#include "story/driver/stage/animations/animation_manager.h"
#include "story/driver/stage/layers/layer_manager.h"
#include "story/driver/stage/layers/particle_manager.h"

namespace meridian::story {

MERIDIAN_COMPONENT(NovelContext);

void NovelContext::Describe(Schema<NovelContext>& schema) {
  schema.Field("_uiController", &NovelContext::_uiController);
  schema.Field("_layerManager", &NovelContext::_layerManager);
  schema.Field("_particleManager", &NovelContext::_particleManager);
  schema.Optional("SettingDialogPrefab", &NovelContext::SettingDialogPrefab);
  schema.Optional("_textLogDialogPrefab", &NovelContext::_textLogDialogPrefab);
  schema.Optional("_selectItemDialogPrefab", &NovelContext::_selectItemDialogPrefab);
}

void NovelContext::Awake() { SoundSystem = &GetSound(); }

AnimationManager& NovelContext::GetAnimationManager() {
  if (!_animationManager) {
    // The factory is handed over once, so replacing AnimationLoaderFactory later does not reach
    // this manager. The class is complete here and the shared pointer keeps the matching deleter,
    // which lets the header do with a forward declaration.
    _animationManager = std::make_shared<AnimationManager>(AnimationLoaderFactory);
  }
  return *_animationManager;
}

}  // namespace meridian::story
