#include "events/common/event_manager.h"

#include "core/ui_manager/ui_manager.h"
#include "events/elect/request_wrappers.h"
#include "foundation/sequences.h"
#include "net/request.h"

namespace meridian {
namespace {

constexpr char kStatusAction[] = "user/statusmin";

/// A request ends with its scene, but a manager's load does not: it then asks again.
template <class Fetch>
std::invoke_result_t<Fetch> FetchAcrossScenes(Fetch fetch) {
  while (true) {
    const Ref<Scene> scene = World::Get().GetActiveScene();
    auto answer = co_await fetch();
    if (answer || scene) co_return answer;
  }
}

}  // namespace

namespace events {

template <class Master>
auto MasterManager<Master>::SetUp() -> StatusPtr {
  const StatusPtr status = BeginLoad();
  StartRoutine(LoadMasterData(status));
  return status;
}

template <class Master>
auto MasterManager<Master>::BeginLoad() -> StatusPtr {
  entryCache.clear();
  _eventList.clear();
  _isLoaded = false;
  return std::make_shared<RequestStatus>();
}

template <class Master>
Routine MasterManager<Master>::LoadMasterData(StatusPtr status) {
  status->Status = RequestStatus::StatusType::Busy;
  const auto replies = co_await FetchAcrossScenes(
      [this] { return RequestUserAndMaster(this, {kStatusAction}, {Master::kAction}); });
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
  const EventPtr chosen = choose(*this);
  SwitchEvent(chosen ? std::string_view(chosen->event_cd) : std::string_view());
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
  if (std::exchange(_active, found) != found) LogInfo("Switch Event: code => {}", code);
}

template <class Master>
auto MasterManager<Master>::FindEvent(std::string_view code) const -> EventPtr {
  const auto hasCode = [&](const EventPtr& event) { return event->event_cd == code; };
  return FirstOption(_eventList, hasCode).GetOrElse(nullptr);
}

template <class Master>
auto MasterManager<Master>::DuringTheEvent(int64_t timestamp) const -> EventPtr {
  const auto isRunning = [&](const EventPtr& event) { return event->isActive(timestamp); };
  return FirstOption(_eventList, isRunning).GetOrElse(nullptr);
}

template class MasterManager<EventMst>;
template class MasterManager<CollectMst>;
template class MasterManager<ElectMst>;

}  // namespace events

MERIDIAN_COMPONENT(ScenarioEventManager);
MERIDIAN_COMPONENT(CollectEventManager);
MERIDIAN_COMPONENT(ElectEventManager);
MERIDIAN_COMPONENT(EventManager);

ElectEventManager::StatusPtr ElectEventManager::SetUp(MasterWrapper master, UserWrapper user) {
  if (!master) master = std::make_shared<MasterWrapper::element_type>();
  if (!user) user = std::make_shared<UserWrapper::element_type>();
  const StatusPtr status = BeginLoad();
  StartRoutine(LoadThroughWrappers(status, std::move(master), std::move(user)));
  return status;
}

Routine ElectEventManager::LoadThroughWrappers(StatusPtr status, MasterWrapper master,
                                               UserWrapper user) {
  user->AddKey(kStatusAction, RequestParam(kStatusAction));
  master->AddKey(ElectMst::kAction, RequestParam(ElectMst::kAction));
  if (!co_await FetchAcrossScenes([user] { return user->Coroutine(); })) co_return;
  if (!co_await FetchAcrossScenes([master] { return master->Coroutine(); })) co_return;
  FinishLoad(*status, master->GetValue(ElectMst::kAction).GetOrElse(JsonObject()));
}

void EventManager::Describe(Schema<EventManager>& schema) {
  schema.Field("_scenarioEventManager", &EventManager::_scenarioEventManager);
  schema.Field("_collectEventManager", &EventManager::_collectEventManager);
  schema.Field("_electionEventManager", &EventManager::_electionEventManager);
}

Routine EventManager::SetupCollectEventManagerAndElectEventManager() {
  co_await _collectEventManager->WaitRequestStatus(_collectEventManager->SetUp());
  co_await _electionEventManager->WaitRequestStatus(_electionEventManager->SetUp());
}

}  // namespace meridian
