/*
 * Feeds the common guide manager with the scenario event's side of things: the active event and
 * texture package through its overrides, and the index of the guide key through the schema.
 */
#include "events/scenario/common/scenario_event_guide.h"

#include "events/scenario/scenario_event_manager.h"
#include "resources/package_catalogue.h"

namespace meridian {

MERIDIAN_COMPONENT(ScenarioEventGuideManager);

void ScenarioEventGuideManager::Describe(Schema<ScenarioEventGuideManager>& schema) {
  schema.Inherit<events::GuideManager>();
  // The member is inherited; its numbers follow `ModalType`, so 0 is `Top` and 4 is `SecretEnd`.
  schema.Field("modalType", &ScenarioEventGuideManager::modalType);
}

std::shared_ptr<const events::EventRecord> ScenarioEventGuideManager::ActiveEvent() const {
  return ScenarioEventManager::Instance().ActiveEvent();
}

PackageDataRequest ScenarioEventGuideManager::EventPackage() const {
  return PackageTextureScenarioevent();
}

}  // namespace meridian
