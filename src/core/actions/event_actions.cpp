/*
 * Makes the actions that lead into the scenario, collect and elect events. A typical action reads
 * "code" from its parameter and starts a routine on the caller; the routine has the event's
 * manager reload and switch to that event, and calls the entry that changes the scene only if this
 * succeeds. Entries take no arguments, so they depend on the manager's active event having been
 * set before them. The collect event's election actions do without this shared path.
 */
#include <stdexcept>

#include "core/actions/actions.h"
#include "events/collect/request_item_use_service.h"
#include "events/collect/scene_move.h"
#include "events/collect/screens/collect_event_bonus_list_controller.h"
#include "events/collect/screens/collect_event_collect_item_history_controller.h"
#include "events/collect/screens/collect_event_mypage_controller.h"
#include "events/collect/screens/collect_event_ranking_controller.h"
#include "events/common/event_manager.h"
#include "events/common/scene_move.h"
#include "events/elect/screens/elect_event_bonus_list_controller.h"
#include "events/elect/screens/elect_event_mypage_controller.h"
#include "events/elect/screens/elect_event_ranking_controller.h"
#include "events/scenario/common/utility.h"
#include "events/scenario/entry_check.h"
#include "events/scenario/partner/scenario_event_change_partner_controller.h"
#include "events/scenario/screens/scenario_event_bonus_list_controller.h"
#include "events/scenario/screens/scenario_event_epilog_shop_controller.h"
#include "events/scenario/screens/scenario_event_friend_top_root_controller.h"
#include "events/scenario/screens/scenario_event_minigame_top_controller.h"
#include "events/scenario/screens/scenario_event_mypage_controller.h"
#include "events/scenario/screens/scenario_event_parameter_history_controller.h"
#include "events/scenario/screens/scenario_event_ranking_controller.h"
#include "events/scenario/screens/scenario_event_top_controller.h"
#include "foundation/log.h"
#include "scenes/notices/web_view/basic_webview_controller.h"

namespace meridian::actions {
namespace {

using Entry = void (*)();

// These are handed to Open as functions, not called while the table is being made, so a manager is
// looked up only when its action runs.
ScenarioEventManager& Scenarios() { return EventManager::Instance().ScenarioEventManager(); }
CollectEventManager& Collects() { return EventManager::Instance().CollectEventManager(); }
ElectEventManager& Elections() { return EventManager::Instance().ElectEventManager(); }

/// Reloads the master, makes the event active and enters it. When there is no such event the
/// player is told so.
template <class Manager>
Task<bool> Prepare(Ref<Manager> manager, std::string code) {
  // Stays false unless the success callback runs. The callback holds a reference into this
  // coroutine's frame, which is sound only because the reload is awaited here before the flag is
  // read.
  bool isThere = false;
  co_await manager->ReloadSwitchEnter(
      code, {Owner::App(), [&](typename Manager::EventPtr) { isThere = true; }},
      {Owner::App(), [code] {
         // `code` is captured by copy, so the callback does not lean on the coroutine's own
         // parameter.
         LogWarning("There is no event \"{}\"", code);
         UIManager::Instance().ShowSceneUnavailableNotice(code);
       }});
  co_return isThere;
}

// The code is taken by value: a coroutine outlives the call that starts it, and a reference to the
// action's parameter could be left dangling at the first suspension. Keep it so in the other
// routines here.
template <class Manager>
Routine EnterEvent(Ref<Manager> manager, std::string code, Entry entry) {
  // When Prepare answers false the player has already been told, so nothing more is done and the
  // scene stays as it is.
  if (co_await Prepare(manager, code)) entry();
}

/// A player who has not entered the event is led to its hub instead.
Routine EnterAsParticipant(Ref<Component> caller, std::string code, Entry entry) {
  if (!co_await Prepare(Ref(&Scenarios()), code)) co_return;
  // There are three answers. No value ends the routine with no change of scene, false leads to the
  // hub, and true goes on to the entry. Testing only `hasEntered` would take a false for a true,
  // hence the `*hasEntered` below.
  const auto hasEntered = co_await scenario_event::EntryCheck(caller, code);
  if (!hasEntered) co_return;
  *hasEntered ? entry() : ScenarioEventMypageController::ChangeScene();
}

// Manager is deduced from the getter, so one template serves the three kinds of event. The lambda
// copies two function pointers, which stay good for as long as the action is kept.
template <class Manager>
ActionRunner::Action Open(Manager& (*getManager)(), Entry entry) {
  return [=](const JsonObject& param, Component& caller) {
    // "code" is read now, while `param` is still there; the routine keeps only the resulting
    // string.
    caller.StartRoutine(EnterEvent(Ref(&getManager()), param.GetAsString("code"), entry));
  };
}

// Like Open, but tied to the scenario events, since the entry check exists for these. The caller
// is passed on as well, because the check needs it.
ActionRunner::Action OpenForParticipants(Entry entry) {
  return [entry](const JsonObject& param, Component& caller) {
    caller.StartRoutine(EnterAsParticipant(&caller, param.GetAsString("code"), entry));
  };
}

Routine SpendVotes(std::string code, int count) {
  UIManager::Instance().InputNG();
  // The collect events are set up and waited for before the votes are spent, so this action also
  // works when nothing has loaded them yet. ElectionItemHistoryAction, by contrast, demands that
  // they are loaded.
  co_await Collects().WaitRequestStatus(Collects().SetUp());
  RequestItemUseService().Request(code, count,
                                  events::ErrorHandler::CollectEventElectionUseTicketHandler());
  UIManager::Instance().InputOK();
}

// {"code": "c1", "item_count": 3} spends three on the event "c1". No event is switched to and no
// scene is opened here.
void ElectionAction(const JsonObject& param, Component& caller) {
  caller.StartRoutine(SpendVotes(param.GetAsString("code"), param.GetAsInt("item_count")));
}

// Uses neither the parameter nor an event's manager, so it needs no "code" and no loaded events.
void ElectionContactUsAction(const JsonObject&, Component&) {
  BasicWebviewController::ChangeSceneToContactUS(
      [] { AppSceneManager::Instance().LoadScene("EventTopScene", false); });
}

void ElectionItemHistoryAction(const JsonObject&, Component&) {
  // This action runs at once, with no routine that could wait for a load. The throw reaches the
  // guard in ActionRunner::Run, which logs the action as failed.
  if (!Collects().IsLoaded()) throw std::logic_error("The collect events have not been loaded");
  const auto& events = Collects().EventList();
  // Only the first event in the list is looked at. If it has a nonzero election_flg it becomes the
  // active one; with an empty list or a flag of 0 the active event is left alone, and the history
  // opens all the same.
  if (!events.empty() && events.front()->election_flg != 0) {
    Collects().SwitchEvent(events.front()->event_cd);
  }
  CollectEventCollectItemHistoryController::ChangeScene();
}

}  // namespace

// Each key is the name that a Parameter must carry, letter for letter. An entry is a plain
// function pointer, so a lambda given as one must capture nothing and has to ask the manager for
// what it needs. The minigame and friend entries go through OpenForParticipants, so a player who
// has not entered is sent to the hub; adding such a scene with Open would skip that check.
ActionRunner::Table MakeEventActions() {
  return {
      {"scenarioevent_mypage", Open(Scenarios, ScenarioEventMypageController::ChangeScene)},
      {"scenarioevent_ranking",
       Open(Scenarios, ScenarioEventRankingController::ChangeSceneAtBanner)},
      {"scenarioevent_bonuslist", Open(Scenarios, ScenarioEventBonusListController::ChangeScene)},
      {"scenarioevent_top", Open(Scenarios, ScenarioEventTopController::ChangeScene)},
      {"scenarioevent_change_partner",
       Open(Scenarios, scenario_event::ScenarioEventChangePartnerController::ChangeScene)},
      {"scenarioevent_epilog", Open(Scenarios, ScenarioEventEpilogShopController::ChangeScene)},
      {"scenarioevent_history",
       Open(Scenarios, ScenarioEventParameterHistoryController::ChangeScene)},
      {"scenarioevent_help",
       Open(Scenarios, [] { scenario_event::SceneMove::MoveToHelp(*Scenarios().ActiveEvent()); })},
      {"scenarioevent_minigame",
       OpenForParticipants(ScenarioEventMinigameTopController::ChangeScene)},
      {"scenarioevent_friend",
       OpenForParticipants(ScenarioEventFriendTopRootController::ChangeScene)},
      {"collectevent_mypage", Open(Collects, [] { CollectEventMypageController::ChangeScene(); })},
      {"collectevent_ranking", Open(Collects, CollectEventRankingController::ChangeSceneAtBanner)},
      {"collectevent_bonuslist", Open(Collects, CollectEventBonusListController::ChangeScene)},
      {"collectevent_history",
       Open(Collects, CollectEventCollectItemHistoryController::ChangeScene)},
      {"collectevent_help",
       Open(Collects, [] { collect_event::SceneMove::MoveToHelp(*Collects().ActiveEvent()); })},
      {"collectevent_election", ElectionAction},
      {"collectevent_election_contactus", ElectionContactUsAction},
      {"collectevent_election_itemhistory", ElectionItemHistoryAction},
      {"electevent_mypage", Open(Elections, ElectEventMypageController::ChangeScene)},
      {"electevent_ranking", Open(Elections, ElectEventRankingController::ChangeSceneAtBanner)},
      {"electevent_bonuslist", Open(Elections, ElectEventBonusListController::ChangeScene)},
      {"electevent_help", Open(Elections,
                               [] {
                                 // ActiveEvent() is dereferenced without a test. That relies on
                                 // EnterEvent, which calls this only after Prepare has reported
                                 // the event as entered; the other help entries rely on the same
                                 // order.
                                 events::SceneMove::MoveToHelp(
                                     events::kVoteKit, *Elections().ActiveEvent(),
                                     [] { ElectEventMypageController::ChangeScene(); });
                               })},
  };
}

}  // namespace meridian::actions
