#pragma once

#include <string>

#include "platform/scene/templates/schema.h"
#include "scenes/mission/mission.h"

namespace meridian::story {

/// Base of the panels that present a mission. Wait for `IsReady`, then `Show` it.
class MissionController : public Component {
 public:
  virtual void Show() = 0;
  bool IsReady() const { return _isReady; }

  std::string CharaCode;
  models::Mission Mission;
  int LovePointA = 0;
  int LovePointB = 0;
  /// What the player decided; each kind of panel names its own values.
  Event<const std::string&> OnEvent;

 protected:
  void SetReady() { _isReady = true; }

 private:
  bool _isReady = false;
};

/// Makes the panel that suits a mission:
/// `<MissionControllerFactory _routeSelectPrefab="Prefabs/Story/RouteSelectMission"/>`.
class MissionControllerFactory : public Component {
 public:
  static void Describe(Schema<MissionControllerFactory>& schema);

  /// At the top level of the scene, where it stays until the caller destroys it. Empty for a kind
  /// of mission that has no template.
  Ref<MissionController> Create(std::string charaCode, models::Mission mission, int lovePointA,
                                int lovePointB) const;

 private:
  Template SelectPrefab(MissionType type) const;

  Template _routeSelectPrefab;
  Template _parameterPrefab;
  Template _avatarPrefab;
};

}  // namespace meridian::story
