#include "events/elect/frame/elect_event_scene.h"

#include "events/collect/frame/collect_event_scene.h"
#include "events/common/event_manager.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/text/text.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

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
  // The history's button is named for the vote's tickets.
  if (const Ref<Button> history = FindButton("CollectHistoryButton")) {
    if (const auto label = history->Object().GetComponentInChildren<Text>()) {
      label->SetText(Localize("ELECT_EVENT_MENU_MODAL_BUTTON_GET_HISTORY", mst.collect_item_name));
    }
  }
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
