#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/persistent.h"
#include "foundation/json/json.h"
#include "platform/scene/routine.h"

namespace meridian {

namespace events {

/// How far one load has come. A load that fails never gets to `Done`: a notice leads to the title.
struct RequestStatus {
  enum class StatusType { None, Busy, Done };

  StatusType Status = StatusType::None;
};

/// Holds the master of one kind of event, and the event that a caller has chosen from it:
///
///     co_await manager.WaitRequestStatus(manager.SetUp());
///     manager.SwitchEvent(code);
template <class Master>
class MasterManager : public Component {
 public:
  using RequestStatus = events::RequestStatus;
  using StatusPtr = std::shared_ptr<RequestStatus>;
  using EventPtr = typename Master::EventPtr;

  /// Drops the master and starts to load it again.
  virtual StatusPtr SetUp();
  static Routine WaitRequestStatus(StatusPtr requestStatus, Callback<> done = {});

  /// An unknown code leaves no event active.
  void SwitchEvent(std::string_view code);
  /// The way into an event from anywhere: with input locked, loads the master again, makes the
  /// event that `choose` picks active and runs `enter` with it. When it picks none, input is
  /// unlocked and `none` runs instead.
  Routine ReloadSwitchEnter(std::function<EventPtr(const MasterManager&)> choose,
                            Callback<EventPtr> enter, Callback<> none);
  /// The same for the event of `code`.
  Routine ReloadSwitchEnter(std::string code, Callback<EventPtr> enter, Callback<> none);
  /// A load neither clears nor updates it.
  EventPtr ActiveEvent() const { return _active; }

  bool IsLoaded() const { return _isLoaded; }
  // These find nothing while no master is loaded.
  const std::vector<EventPtr>& EventList() const { return _eventList; }
  EventPtr FindEvent(std::string_view code) const;
  EventPtr DuringTheEvent(int64_t timestamp) const;

  /// The events that the server has said the player entered, until the next load.
  std::map<std::string, int> entryCache;

 protected:
  StatusPtr BeginLoad();
  void FinishLoad(RequestStatus& status, const JsonObject& data);

 private:
  Routine LoadMasterData(StatusPtr status);

  std::vector<EventPtr> _eventList;
  bool _isLoaded = false;
  EventPtr _active;
};

}  // namespace events

/// The event directory: the object "EventManager", which lives for the whole run and carries one
/// manager for each kind of event, as each kind registers its own. A kind reaches its own through
/// `Of` (docs/events.md).
class EventManager : public Persistent<EventManager> {
 public:
  static constexpr char PrefabName[] = "EventManager";

  static void Describe(Schema<EventManager>&) {}

  template <class Manager>
  static Manager& Of() {
    return *Instance().Object().template GetComponent<Manager>();
  }

  /// A constant of this type, beside a kind's manager, puts one on the directory as it is made:
  /// `const EventManager::Registration kManager(EventManager::Add<CollectEventManager>);`.
  struct Registration {
    explicit Registration(void (*add)(GameObject& directory));
  };
  template <class Manager>
  static void Add(GameObject& directory) {
    directory.AddComponent<Manager>();
  }

 private:
  void Awake() override;
};

}  // namespace meridian
