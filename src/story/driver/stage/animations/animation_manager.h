#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/math.h"
#include "platform/scene/ref.h"

namespace meridian::story {

class AbstractAnimationLoaderFactory;
class IAnimationEntity;
class IAnimationLoader;

/// Plays effect animations on numbered channels, one on each.
class AnimationManager : public Tracked {
 public:
  explicit AnimationManager(Ref<AbstractAnimationLoaderFactory> factory) : _factory(factory) {}

  /// Replaces what the channel plays or loads. An unknown animation is logged and changes nothing.
  void Start(int id, const std::string& animationId, Vec3 position);
  void Stop(int id);
  bool IsLoading(int id) const;
  /// Also while it loads.
  bool IsPlaying(int id) const;

 private:
  /// Loading while it has a loader, and then playing, or idle after a failure.
  struct Channel {
    Ref<IAnimationLoader> loader;
    std::shared_ptr<IAnimationEntity> entity;
  };

  void OnAnimationLoaded(int id, std::shared_ptr<IAnimationEntity> entity, Vec3 position);
  void EndLoad(int id);

  Ref<AbstractAnimationLoaderFactory> _factory;
  std::map<int, Channel> _runningAnimations;
};

}  // namespace meridian::story
