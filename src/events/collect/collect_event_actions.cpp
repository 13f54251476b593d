/*
 * Maps action names to the collect event's screens and to the election's own actions, in a table
 * handed to ActionRunner through a constant. The screen entries go through events::OpenEvent with
 * the collect event manager, while the election entries work directly on the action's JSON or on
 * the loaded event list.
 */
#include <stdexcept>

#include "core/actions/action_runner.h"
#include "core/app_scene_manager.h"
#include "events/collect/collect_event_entries.h"
#include "events/collect/collect_event_manager.h"
#include "events/collect/collect_event_scene_move.h"
#include "events/collect/request_item_use_service.h"
#include "events/common/event_actions.h"
#include "events/common/requests/error_handler.h"
#include "scenes/notices/web_view/basic_webview_controller.h"

namespace meridian::collect_event {
namespace {

CollectEventManager& Collects() { return CollectEventManager::Instance(); }

ActionRunner::Action Open(events::Entry entry) { return events::OpenEvent(Collects, entry); }

// The code is taken by value because the coroutine can outlive the call that started it.
Routine SpendVotes(std::string code, int count) {
  // Input goes off before the wait, so that a second tap cannot start another spend while the
  // events load.
  UIManager::Instance().InputNG();
  co_await Collects().WaitRequestStatus(Collects().SetUp());
  RequestItemUseService().Request(code, count,
                                  events::ErrorHandler::CollectEventElectionUseTicketHandler());
  UIManager::Instance().InputOK();
}

void ElectionAction(const JsonObject& param, Component& caller) {
  caller.StartRoutine(SpendVotes(param.GetAsString("code"), param.GetAsInt("item_count")));
}

void ElectionContactUsAction(const JsonObject&, Component&) {
  BasicWebviewController::ChangeSceneToContactUS(
      [] { AppSceneManager::Instance().LoadScene("EventTopScene", false); });
}

void ElectionItemHistoryAction(const JsonObject&, Component&) {
  if (!Collects().IsLoaded()) throw std::logic_error("The collect events have not been loaded");
  const auto& events = Collects().EventList();
  // Only the first event of the list is looked at. If the list is empty or that event is no
  // election, the active event stays as it was and the history still opens.
  if (!events.empty() && events.front()->election_flg != 0) {
    Collects().SwitchEvent(events.front()->event_cd);
  }
  CollectEventCollectItemHistoryEntry::ChangeScene();
}

// The my page is wrapped in a lambda because a function pointer does not carry the default
// argument isFirstTime = false.
ActionRunner::Table MakeActions() {
  return {
      {"collectevent_mypage", Open([] { CollectEventMypageEntry::ChangeScene(); })},
      {"collectevent_ranking", Open(CollectEventRankingEntry::ChangeSceneAtBanner)},
      {"collectevent_bonuslist", Open(CollectEventBonusListEntry::ChangeScene)},
      {"collectevent_history", Open(CollectEventCollectItemHistoryEntry::ChangeScene)},
      {"collectevent_help", Open([] { SceneMove::MoveToHelp(*Collects().ActiveEvent()); })},
      {"collectevent_election", ElectionAction},
      {"collectevent_election_contactus", ElectionContactUsAction},
      {"collectevent_election_itemhistory", ElectionItemHistoryAction},
  };
}

const ActionRunner::Registration kActions(MakeActions);

}  // namespace
}  // namespace meridian::collect_event
