#pragma once

#include <memory>
#include <string>

#include "resources/package_catalogue.h"
#include "story/driver/stage/animations/ss_animation.h"

namespace meridian::elect_event {

/// The elect event's effect package: templates that play as sprite animations. An effect lies at
/// the package's top, not in an event's folder, so every vote reads the same ones.
class PackagePrefabElectEventEffect : public meridian::PackagePrefabElectEventEffect {
 public:
  static constexpr char SsAnimationPackageName[] = "/story_effect";
  using EntityCallback = Callback<std::shared_ptr<story::IAnimationEntity>>;

  /// Where a loaded effect goes; set it before loading. Without it nothing loads and the callback
  /// hears no entity.
  Ref<GameObject> MasterLayer;

  /// The template `info.PrefabName` + "_Control", its animation and its repeats.
  Routine RequestLoadMypageEffectAsync(story::SSAnimationInfo info, EntityCallback callback);
  /// `path` is not used. The callback hears no entity when the template is missing, fails to
  /// load, or has no sprite animation at its root.
  Routine RequestLoadSpriteAsync(std::string path, std::string prefabName,
                                 std::string animationName, int loopCount, EntityCallback callback);

 private:
  /// What the last successful load delivered.
  std::shared_ptr<Template> _oExtractedEffect = std::make_shared<Template>();
};

}  // namespace meridian::elect_event
