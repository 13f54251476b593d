#include "core/actions/action_runner.h"
#include "events/common/event_actions.h"
#include "events/scenario/common/utility.h"
#include "events/scenario/entry_check.h"
#include "events/scenario/partner/scenario_event_change_partner_controller.h"
#include "events/scenario/scenario_event_manager.h"
#include "events/scenario/screens/scenario_event_bonus_list_controller.h"
#include "events/scenario/screens/scenario_event_epilog_shop_controller.h"
#include "events/scenario/screens/scenario_event_friend_top_root_controller.h"
#include "events/scenario/screens/scenario_event_minigame_top_controller.h"
#include "events/scenario/screens/scenario_event_mypage_controller.h"
#include "events/scenario/screens/scenario_event_parameter_history_controller.h"
#include "events/scenario/screens/scenario_event_ranking_controller.h"
#include "events/scenario/screens/scenario_event_top_controller.h"

namespace meridian::scenario_event {
namespace {

using events::Entry;

ScenarioEventManager& Scenarios() { return ScenarioEventManager::Instance(); }

ActionRunner::Action Open(Entry entry) { return events::OpenEvent(Scenarios, entry); }

/// A player who has not entered the event is led to its hub instead.
Routine EnterAsParticipant(Ref<Component> caller, std::string code, Entry entry) {
  if (!co_await events::PrepareEvent(Ref(&Scenarios()), code)) co_return;
  const auto hasEntered = co_await EntryCheck(caller, code);
  if (!hasEntered) co_return;
  *hasEntered ? entry() : ScenarioEventMypageController::ChangeScene();
}

ActionRunner::Action OpenForParticipants(Entry entry) {
  return [entry](const JsonObject& param, Component& caller) {
    caller.StartRoutine(EnterAsParticipant(&caller, param.GetAsString("code"), entry));
  };
}

ActionRunner::Table MakeActions() {
  return {
      {"scenarioevent_mypage", Open(ScenarioEventMypageController::ChangeScene)},
      {"scenarioevent_ranking", Open(ScenarioEventRankingController::ChangeSceneAtBanner)},
      {"scenarioevent_bonuslist", Open(ScenarioEventBonusListController::ChangeScene)},
      {"scenarioevent_top", Open(ScenarioEventTopController::ChangeScene)},
      {"scenarioevent_change_partner", Open(ScenarioEventChangePartnerController::ChangeScene)},
      {"scenarioevent_epilog", Open(ScenarioEventEpilogShopController::ChangeScene)},
      {"scenarioevent_history", Open(ScenarioEventParameterHistoryController::ChangeScene)},
      {"scenarioevent_help", Open([] { SceneMove::MoveToHelp(*Scenarios().ActiveEvent()); })},
      {"scenarioevent_minigame",
       OpenForParticipants(ScenarioEventMinigameTopController::ChangeScene)},
      {"scenarioevent_friend",
       OpenForParticipants(ScenarioEventFriendTopRootController::ChangeScene)},
  };
}

const ActionRunner::Registration kActions(MakeActions);

}  // namespace
}  // namespace meridian::scenario_event
