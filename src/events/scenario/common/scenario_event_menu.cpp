/*
 * Turns the scenario event's master and the player's entry into what the common menu and fever
 * dialogs take. `Open` keeps the scene, builds a `MenuState` and hands both to the base; the fever
 * button's handler later reads the master through that kept scene.
 */
#include "events/scenario/common/scenario_event_menu.h"

#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/utility.h"
#include "ui/dialogs.h"

namespace meridian {

MERIDIAN_COMPONENT(ScenarioEventFeverScheduleModal);
MERIDIAN_COMPONENT(ScenarioEventMenuModal);

void ScenarioEventFeverScheduleModal::SetUP(const EventMst::ScenarioEvent& mst) {
  std::vector<events::FeverRow> rows;
  for (const auto& fever : mst.fever_list) {
    rows.push_back({fever.fever_grant_parameter, fever.fever_grant_gold,
                    scenario_event::Formatter::FormatBasicFeverPeriod(fever)});
  }
  FeverScheduleModal::SetUP(rows);
}

// The state is a snapshot: an entry made while the menu is open shows at the next `Open`.
events::MenuState ScenarioEventMenuModal::StateFor(const EventMst::ScenarioEvent& mst,
                                                   bool isEntered) {
  return {.eventCode = mst.event_cd,
          .saleCode = mst.combinedsale_cd,
          .isEntered = isEntered,
          .hasFever = !mst.fever_list.empty(),
          .prologueTicket = mst.event_prologue_ticket_cd,
          .hasEpilogue = mst.epilog_flg,
          .hasVote = mst.vote_flg};
}

void ScenarioEventMenuModal::Open(Ref<ScenarioEventScene> root) {
  // Kept for `ShowFeverSchedule`, which does nothing without it.
  _scenarioRoot = root;
  // An entry status that is still `Unknown` counts as not entered, so an early opening treats the
  // player as not entered.
  const bool isEntered =
      root->GetEventEntryStatus() == ScenarioEventScene::EventEntryStatus::Entried;
  EventMenuModal::Open(root, StateFor(root->Master(), isEntered));
}

void ScenarioEventMenuModal::ShowFeverSchedule() {
  if (!_scenarioRoot) return;
  const auto schedule = CreateDialog<ScenarioEventFeverScheduleModal>(_feverScheduleModal);
  if (!schedule) return;
  schedule->SetUP(_scenarioRoot->Master());
  schedule->Show();
}

}  // namespace meridian
