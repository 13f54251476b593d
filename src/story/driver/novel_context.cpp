#include "story/driver/novel_context.h"

#include "story/driver/stage/animations/animation_manager.h"

namespace meridian::story {

AnimationManager& NovelContext::GetAnimationManager() {
  if (!_animationManager) {
    _animationManager = std::make_shared<AnimationManager>(AnimationLoaderFactory);
  }
  return *_animationManager;
}

}  // namespace meridian::story
