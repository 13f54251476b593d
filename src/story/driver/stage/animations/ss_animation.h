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

/// The bundles of effects that a story has read, so that each is read and parsed once.
using SSAnimationBundles = std::map<std::string, std::shared_ptr<AssetBundle>>;

class SSAnimationLoader : public IAnimationLoader {
 public:
  static constexpr char SsAnimationPackageName[] = "/story_effect";

  /// The animation goes under the first child of `parent`. `bundles`, when given, keeps the
  /// bundle that it reads for the next loader.
  void Prepare(Ref<GameObject> parent, SSAnimationInfo info, PackageDataRequest dataRequest,
               std::shared_ptr<SSAnimationBundles> bundles = {});
  void Load() override;
  /// A template without a `SpriteAnimation` at its root counts as a failure.
  void OnLoadSuccess(const Template& asset) override;

 protected:
  std::shared_ptr<AssetBundle> LoadAssetBundleFromCache(const std::string& path) override;
  void SetCache(const std::string& path, std::shared_ptr<AssetBundle> bundle) override;

 private:
  Ref<GameObject> _parent;
  SSAnimationInfo _info;
  PackageDataRequest _dataRequest;
  std::shared_ptr<SSAnimationBundles> _bundles;
};

/// The story's driver, with its `EffectLayer`, is somewhere below its object.
class SSAnimationLoaderFactory : public AbstractAnimationLoaderFactory {
 public:
  /// Of two rows with one id, the first holds.
  void SetEffectMaster(const std::vector<SSAnimationInfo>& infos);
  /// Forgets the bundles read from the last one.
  void SetPackageDataRequest(PackageDataRequest dataRequest) {
    _dataRequest = dataRequest;
    _bundles->clear();
  }
  Ref<IAnimationLoader> Create(const std::string& animationId) override;

 private:
  PackageDataRequest _dataRequest;
  std::map<std::string, SSAnimationInfo> _infos;
  std::shared_ptr<SSAnimationBundles> _bundles = std::make_shared<SSAnimationBundles>();
};

}  // namespace meridian::story
