/*
 * Loads a kind's event master, keeps its events and tracks the active one. `SetUp` clears the old
 * list and starts the request; the shared status it returns becomes Done only once the new list is
 * in place, and waiting callers poll for that. `ReloadSwitchEnter` chains the steps: reload, wait,
 * choose, switch, then enter or report none.
 */
#pragma once

// The definitions of `MasterManager`, for the one file of each kind that instantiates it for its
// master.

#include "core/ui_manager/ui_manager.h"
#include "events/common/event_manager.h"
#include "foundation/sequences.h"
#include "net/request.h"

namespace meridian {
namespace events::detail {

inline constexpr char kStatusAction[] = "user/statusmin";

/// A request ends with its scene, but a manager's load does not: it then asks again.
template <class Fetch>
std::invoke_result_t<Fetch> FetchAcrossScenes(Fetch fetch) {
  while (true) {
    // Taken before the wait and tested after it. An empty answer while this scene still exists is
    // a real failure and is returned; if the scene has gone, the request is made again.
    const Ref<Scene> scene = World::Get().GetActiveScene();
    auto answer = co_await fetch();
    if (answer || scene) co_return answer;
  }
}

}  // namespace events::detail

namespace events {

template <class Master>
auto MasterManager<Master>::SetUp() -> StatusPtr {
  const StatusPtr status = BeginLoad();
  StartRoutine(LoadMasterData(status));
  return status;
}

template <class Master>
auto MasterManager<Master>::BeginLoad() -> StatusPtr {
  // Lookups find nothing from here until the load finishes. `_active` is not touched, so the
  // former event stays active until `SwitchEvent` runs.
  entryCache.clear();
  _eventList.clear();
  _isLoaded = false;
  return std::make_shared<RequestStatus>();
}

template <class Master>
Routine MasterManager<Master>::LoadMasterData(StatusPtr status) {
  status->Status = RequestStatus::StatusType::Busy;
  const auto replies = co_await detail::FetchAcrossScenes(
      [this] { return RequestUserAndMaster(this, {detail::kStatusAction}, {Master::kAction}); });
  // Without replies the status stays Busy and the list empty, so Done implies a loaded list.
  if (replies) FinishLoad(*status, replies->master.GetObject(Master::kAction));
}

template <class Master>
void MasterManager<Master>::FinishLoad(RequestStatus& status, const JsonObject& data) {
  _eventList = Master(data).event_list;
  _isLoaded = true;
  status.Status = RequestStatus::StatusType::Done;
}

template <class Master>
Routine MasterManager<Master>::ReloadSwitchEnter(
    std::function<EventPtr(const MasterManager&)> choose, Callback<EventPtr> enter,
    Callback<> none) {
  UIManager::Instance().InputNG();
  co_await WaitRequestStatus(SetUp());
  // Chosen only after the reload, so that `choose` sees the new list. The choice is passed on by
  // its code and looked up again.
  const EventPtr chosen = choose(*this);
  SwitchEvent(chosen ? std::string_view(chosen->event_cd) : std::string_view());
  // On this path `InputOK` is not called here; `enter` takes over with `InputNG` still in effect.
  if (_active) {
    enter(_active);
    co_return;
  }
  UIManager::Instance().InputOK();
  none();
}

template <class Master>
Routine MasterManager<Master>::ReloadSwitchEnter(std::string code, Callback<EventPtr> enter,
                                                 Callback<> none) {
  // The code is captured by value because the lambda runs after the load, when this function's
  // parameter is gone.
  return ReloadSwitchEnter([code](const MasterManager& manager) { return manager.FindEvent(code); },
                           std::move(enter), std::move(none));
}

template <class Master>
Routine MasterManager<Master>::WaitRequestStatus(StatusPtr requestStatus, Callback<> done) {
  co_await Until([&] { return requestStatus->Status == RequestStatus::StatusType::Done; });
  done();
}

template <class Master>
void MasterManager<Master>::SwitchEvent(std::string_view code) {
  const EventPtr found = FindEvent(code);
  // The new event is stored in either case, and the comparison only decides on the log line. It
  // compares pointers, not codes.
  if (std::exchange(_active, found) != found) LogInfo("Switch Event: code => {}", code);
}

template <class Master>
auto MasterManager<Master>::FindEvent(std::string_view code) const -> EventPtr {
  const auto hasCode = [&](const EventPtr& event) { return event->event_cd == code; };
  return FirstOption(_eventList, hasCode).GetOrElse(nullptr);
}

template <class Master>
auto MasterManager<Master>::DuringTheEvent(int64_t timestamp) const -> EventPtr {
  // When several events run at once, the first in the master's order is taken.
  const auto isRunning = [&](const EventPtr& event) { return event->isActive(timestamp); };
  return FirstOption(_eventList, isRunning).GetOrElse(nullptr);
}

}  // namespace events
}  // namespace meridian
