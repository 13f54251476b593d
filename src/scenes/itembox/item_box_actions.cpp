/*
 * Registers two actions by name with the ActionRunner: one opens the partner change, or a dialog
 * instead while a story is suspended, and the other opens the item box on a tab.
 */
#include "core/actions/action_runner.h"
#include "scenes/itembox/itembox_entries.h"
#include "scenes/itembox/partner/change_partner_controller.h"
#include "story/content/ticket_progression.h"
#include "ui/dialogs.h"

namespace meridian {
namespace {

void ChangePartnerAction(const JsonObject& param, Component&) {
  if (TicketProgression::IsStorySuspended()) {
    return CreateDialog<Modal>("Prefabs/ChangePartnerHasSuspendModal")->Show();
  }
  // Without an "index" the scene receives -1.
  ChangePartnerController::ChangeScene(param.GetAsInt("index", -1));
}

ActionRunner::Table MakeActions() {
  return {
      {"change_partner", ChangePartnerAction},
      {"itembox", ActionRunner::OpenOnTab(ItemBoxEntry::ChangeScene)},
  };
}

const ActionRunner::Registration kActions(MakeActions);

}  // namespace
}  // namespace meridian
