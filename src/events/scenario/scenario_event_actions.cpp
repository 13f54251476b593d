/*
 * Ties the names of the scenario event actions to the scenes they open, and registers the table
 * during static initialization. Most names only need their event prepared and then run their
 * entry. The mini-game and friend actions go through a coroutine that also asks whether the player
 * has entered the event.
 */
#include "core/actions/action_runner.h"
#include "events/common/event_actions.h"
#include "events/scenario/common/utility.h"
#include "events/scenario/entry_check.h"
#include "events/scenario/partner/scenario_event_change_partner_controller.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/scenario/scenario_event_manager.h"

namespace meridian::scenario_event {
namespace {

using events::Entry;

ScenarioEventManager& Scenarios() { return ScenarioEventManager::Instance(); }

// Passes the function Scenarios, not its result, so that building the table does not yet ask for
// the manager.
ActionRunner::Action Open(Entry entry) { return events::OpenEvent(Scenarios, entry); }

/// A player who has not entered the event is led to its hub instead.
Routine EnterAsParticipant(Ref<Component> caller, std::string code, Entry entry) {
  // Preparation comes first; if it fails, neither the entry check nor a scene change follows.
  if (!co_await events::PrepareEvent(Ref(&Scenarios()), code)) co_return;
  // The answer has three outcomes: empty stops here with no scene change, true runs the entry, and
  // false leads to the hub.
  const auto hasEntered = co_await EntryCheck(caller, code);
  if (!hasEntered) co_return;
  *hasEntered ? entry() : ScenarioEventMypageEntry::ChangeScene();
}

ActionRunner::Action OpenForParticipants(Entry entry) {
  return [entry](const JsonObject& param, Component& caller) {
    // The coroutine takes the code and the entry by value, so they outlast this call and its
    // param.
    caller.StartRoutine(EnterAsParticipant(&caller, param.GetAsString("code"), entry));
  };
}

ActionRunner::Table MakeActions() {
  return {
      {"scenarioevent_mypage", Open(ScenarioEventMypageEntry::ChangeScene)},
      {"scenarioevent_ranking", Open(ScenarioEventRankingEntry::ChangeSceneAtBanner)},
      {"scenarioevent_bonuslist", Open(ScenarioEventBonusListEntry::ChangeScene)},
      {"scenarioevent_top", Open(ScenarioEventTopEntry::ChangeScene)},
      {"scenarioevent_change_partner", Open(ScenarioEventChangePartnerController::ChangeScene)},
      {"scenarioevent_epilog", Open(ScenarioEventEpilogShopEntry::ChangeScene)},
      {"scenarioevent_history", Open(ScenarioEventParameterHistoryEntry::ChangeScene)},
      {"scenarioevent_help", Open([] { SceneMove::MoveToHelp(*Scenarios().ActiveEvent()); })},
      {"scenarioevent_minigame", OpenForParticipants(ScenarioEventMinigameTopEntry::ChangeScene)},
      {"scenarioevent_friend", OpenForParticipants(ScenarioEventFriendTopEntry::ChangeScene)},
  };
}

const ActionRunner::Registration kActions(MakeActions);

}  // namespace
}  // namespace meridian::scenario_event
