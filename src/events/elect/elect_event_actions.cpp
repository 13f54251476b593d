/*
 * Binds four action names to the elect event's screens. MakeActions builds the table, which a
 * static registration hands to the action runner. Entries go through events::OpenEvent, which
 * receives the accessor Elections as a function and not a manager instance.
 */
#include "core/actions/action_runner.h"
#include "events/common/event_actions.h"
#include "events/common/frame/scene_move.h"
#include "events/elect/elect_event_entries.h"
#include "events/elect/elect_event_manager.h"
#include "events/elect/elect_kit.h"

namespace meridian::elect_event {
namespace {

ElectEventManager& Elections() { return ElectEventManager::Instance(); }

ActionRunner::Action Open(events::Entry entry) { return events::OpenEvent(Elections, entry); }

// An event must be active here, because the pointer is dereferenced without a test. The callback
// passed along opens the my page.
void MoveToHelp() {
  events::SceneMove::MoveToHelp(events::kElectKit, *Elections().ActiveEvent(),
                                [] { ElectEventMypageEntry::ChangeScene(); });
}

ActionRunner::Table MakeActions() {
  return {
      {"electevent_mypage", Open(ElectEventMypageEntry::ChangeScene)},
      {"electevent_ranking", Open(ElectEventRankingEntry::ChangeSceneAtBanner)},
      {"electevent_bonuslist", Open(ElectEventBonusListEntry::ChangeScene)},
      {"electevent_help", Open(MoveToHelp)},
  };
}

const ActionRunner::Registration kActions(MakeActions);

}  // namespace
}  // namespace meridian::elect_event
