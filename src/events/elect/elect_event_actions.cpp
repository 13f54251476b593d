#include "core/actions/action_runner.h"
#include "events/common/event_actions.h"
#include "events/common/frame/scene_move.h"
#include "events/elect/elect_event_manager.h"
#include "events/elect/elect_kit.h"
#include "events/elect/screens/elect_event_bonus_list_controller.h"
#include "events/elect/screens/elect_event_mypage_controller.h"
#include "events/elect/screens/elect_event_ranking_controller.h"

namespace meridian::elect_event {
namespace {

ElectEventManager& Elections() { return ElectEventManager::Instance(); }

ActionRunner::Action Open(events::Entry entry) { return events::OpenEvent(Elections, entry); }

void MoveToHelp() {
  events::SceneMove::MoveToHelp(events::kElectKit, *Elections().ActiveEvent(),
                                [] { ElectEventMypageController::ChangeScene(); });
}

ActionRunner::Table MakeActions() {
  return {
      {"electevent_mypage", Open(ElectEventMypageController::ChangeScene)},
      {"electevent_ranking", Open(ElectEventRankingController::ChangeSceneAtBanner)},
      {"electevent_bonuslist", Open(ElectEventBonusListController::ChangeScene)},
      {"electevent_help", Open(MoveToHelp)},
  };
}

const ActionRunner::Registration kActions(MakeActions);

}  // namespace
}  // namespace meridian::elect_event
