#include "events/elect/frame/elect_event_scene.h"

#include "events/collect/frame/collect_event_scene.h"
#include "events/common/event_manager.h"
#include "foundation/log.h"
#include "ui/dialogs.h"

namespace meridian::elect_event {

MERIDIAN_COMPONENT(ElectEventScene);
MERIDIAN_COMPONENT(ElectEventMenuModal);

void ElectEventScene::Describe(Schema<ElectEventScene>& schema) {
  schema.Inherit<events::EventScene>();
  schema.Optional("electEventMenuModal", &ElectEventScene::_electEventMenuModal);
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

void ElectEventScene::ShowMenuModal() {
  if (!_master) return;
  const auto menu = CreateDialog<ElectEventMenuModal>(
      _electEventMenuModal ? _electEventMenuModal : RequireTemplate("Prefabs/ElectEventMenuModal"));
  if (menu) menu->Open(this);
}

void ElectEventMenuModal::Open(Ref<ElectEventScene> root) {
  _electRoot = root;
  const ElectEvent& mst = *root->Master();
  EventMenuModal::Open(root, {.eventCode = mst.event_cd,
                              .isEntered = true,
                              .hasFever = !mst.fever_list.empty(),
                              .prologueTicket = mst.prologue_ticket_cd});
}

void ElectEventMenuModal::ShowFeverSchedule() {
  if (!_electRoot || !_electRoot->Master()) return;
  const auto schedule =
      CreateDialog<collect_event::CollectEventFeverScheduleModal>(_feverScheduleModal);
  if (!schedule) return;
  schedule->SetUP(*_electRoot->Master());
  schedule->Show();
}

}  // namespace meridian::elect_event
