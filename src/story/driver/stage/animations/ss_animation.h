#pragma once

#include <map>
#include <string>
#include <vector>

#include "story/driver/stage/animations/animation_loader.h"

namespace meridian {
class SpriteAnimation;
}

// Effect animations that are templates with a `SpriteAnimation`.
namespace meridian::story {

/// A row of the story effect master.
struct SSAnimationInfo {
  std::string Id;
  /// The template is this with "_Control".
  std::string PrefabName;
  std::string AnimationName;
  /// The plays after the first.
  int LoopCount = 0;
};

class SSAnimationEntity : public IAnimationEntity {
 public:
  SSAnimationEntity(Ref<SpriteAnimation> control, std::string animationName, int loopCount);

  const std::string& GetName() const override { return _name; }
  bool IsPlaying() const override;
  void SetPosition(Vec3 position) override;
  void Play() override;
  void Stop() override;
  void Destroy() override;

 private:
  Ref<SpriteAnimation> _controller;
  std::string _name;
  std::string _animationName;
  int _loopCount;
};

class SSAnimationLoader : public IAnimationLoader {
 public:
  static constexpr char SsAnimationPackageName[] = "/story_effect";

  /// The animation goes under the first child of `parent`.
  void Prepare(Ref<GameObject> parent, SSAnimationInfo info, PackageDataRequest dataRequest);
  void Load() override;
  /// A template without a `SpriteAnimation` at its root counts as a failure.
  void OnLoadSuccess(const Template& asset) override;

 private:
  Ref<GameObject> _parent;
  SSAnimationInfo _info;
  PackageDataRequest _dataRequest;
};

/// The story's driver, with its `EffectLayer`, is somewhere below its object.
class SSAnimationLoaderFactory : public AbstractAnimationLoaderFactory {
 public:
  /// Of two rows with one id, the first holds.
  void SetEffectMaster(const std::vector<SSAnimationInfo>& infos);
  void SetPackageDataRequest(PackageDataRequest dataRequest) { _dataRequest = dataRequest; }
  Ref<IAnimationLoader> Create(const std::string& animationId) override;

 private:
  PackageDataRequest _dataRequest;
  std::map<std::string, SSAnimationInfo> _infos;
};

}  // namespace meridian::story
