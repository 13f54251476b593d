/*
 * Loads the vote master through two request wrappers. SetUp fills in missing wrappers, opens a
 * load and returns its status at once, while a routine fetches the user's part, then the master's,
 * and passes the reply to FinishLoad. A static routine reloads the collect master first for
 * callers that need both.
 */
#include "events/elect/elect_event_manager.h"

#include "events/collect/collect_event_manager.h"
#include "events/common/master_manager_impl.h"
#include "events/common/requests/request_caches.h"
#include "events/elect/elect_kit.h"

namespace meridian {

template class events::MasterManager<ElectMst>;

MERIDIAN_COMPONENT(ElectEventManager);
const EventManager::Registration kManager(EventManager::Add<ElectEventManager>);

Routine ElectEventManager::SetupCollectEventManagerAndElectEventManager() {
  CollectEventManager& collect = CollectEventManager::Instance();
  co_await collect.WaitRequestStatus(collect.SetUp());
  ElectEventManager& elect = Instance();
  co_await elect.WaitRequestStatus(elect.SetUp());
}

ElectEventManager::StatusPtr ElectEventManager::SetUp(MasterWrapper master, UserWrapper user) {
  if (!master) master = std::make_shared<MasterWrapper::element_type>(events::kElectKit);
  if (!user) user = std::make_shared<UserWrapper::element_type>(events::kElectKit);
  // The status exists before the routine starts, because the routine reports to it and the caller
  // waits on the same object.
  const StatusPtr status = BeginLoad();
  StartRoutine(LoadThroughWrappers(status, std::move(master), std::move(user)));
  return status;
}

Routine ElectEventManager::LoadThroughWrappers(StatusPtr status, MasterWrapper master,
                                               UserWrapper user) {
  using events::detail::FetchAcrossScenes;
  using events::detail::kStatusAction;
  // Keys go in before the wrappers are run below. Wrappers passed in by a caller get them too.
  user->AddKey(kStatusAction, RequestParam(kStatusAction));
  master->AddKey(ElectMst::kAction, RequestParam(ElectMst::kAction));
  // The lambda holds its own share of the wrapper. If this fetch fails, the master is not asked
  // for and FinishLoad is not reached.
  if (!co_await FetchAcrossScenes([user] { return user->Coroutine(); })) co_return;
  if (!co_await FetchAcrossScenes([master] { return master->Coroutine(); })) co_return;
  FinishLoad(*status, master->GetValue(ElectMst::kAction).GetOrElse(JsonObject()));
}

}  // namespace meridian
