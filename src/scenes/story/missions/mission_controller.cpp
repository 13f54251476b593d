/*
 * Builds the panel for a mission by choosing a template from the mission's type and then filling
 * in the panel's public fields. The caller gets the panel before it is necessarily ready and has
 * to wait for that itself.
 */
#include "scenes/story/missions/mission_controller.h"

#include "foundation/engine/game_object_extension.h"

namespace meridian::story {

MERIDIAN_COMPONENT(MissionControllerFactory);

void MissionControllerFactory::Describe(Schema<MissionControllerFactory>& schema) {
  schema.Optional("_routeSelectPrefab", &MissionControllerFactory::_routeSelectPrefab);
  schema.Optional("_parameterPrefab", &MissionControllerFactory::_parameterPrefab);
  schema.Optional("_avatarPrefab", &MissionControllerFactory::_avatarPrefab);
}

Ref<MissionController> MissionControllerFactory::Create(std::string charaCode,
                                                        models::Mission mission, int lovePointA,
                                                        int lovePointB) const {
  const auto panel = InstantiateComponent<MissionController>(SelectPrefab(mission.Type));
  // Covers both a type without a template and an optional template left unset, so callers must
  // check the result for empty.
  if (!panel) return {};
  panel->CharaCode = std::move(charaCode);
  panel->Mission = std::move(mission);
  panel->LovePointA = lovePointA;
  panel->LovePointB = lovePointB;
  return panel;
}

Template MissionControllerFactory::SelectPrefab(MissionType type) const {
  // Types not named here, such as ParameterInScenarioEvent, get an empty template.
  switch (type) {
    case MissionType::RouteSelect:
      return _routeSelectPrefab;
    case MissionType::Parameter:
      return _parameterPrefab;
    case MissionType::Avatar:
      return _avatarPrefab;
    default:
      return {};
  }
}

}  // namespace meridian::story
