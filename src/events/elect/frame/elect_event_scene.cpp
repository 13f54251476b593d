#include "events/elect/frame/elect_event_scene.h"

#include "events/common/event_manager.h"
#include "foundation/log.h"

namespace meridian::elect_event {

MERIDIAN_COMPONENT(ElectEventScene);

void ElectEventScene::Describe(Schema<ElectEventScene>& schema) {
  schema.Inherit<events::EventScene>();
}

Routine ElectEventScene::Start() {
  _master = EventManager::Instance().ElectEventManager().ActiveEvent();
  if (!_master) {
    LogError("A vote's scene opened with no active vote");
    co_return;
  }
  Begin(events::kVoteKit, _master);
  InitBgm(DefaultBgmState);
  Finish();
}

void ElectEventScene::ShowMenuModal() {}

}  // namespace meridian::elect_event
