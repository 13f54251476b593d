#pragma once

#include <memory>

#include "events/common/event_manager.h"
#include "events/elect/elect_mst.h"

namespace meridian {

class ElectEventRequestMasterAPICoroutineWrapper;
class ElectEventRequestUserAPICoroutineWrapper;

namespace events {
extern template class MasterManager<ElectMst>;
}

/// The elect events' master, the same reply as the collect events' read as votes, and the one that
/// a caller has chosen.
class ElectEventManager : public events::MasterManager<ElectMst> {
 public:
  using MasterWrapper = std::shared_ptr<ElectEventRequestMasterAPICoroutineWrapper>;
  using UserWrapper = std::shared_ptr<ElectEventRequestUserAPICoroutineWrapper>;

  static ElectEventManager& Instance() { return EventManager::Of<ElectEventManager>(); }

  /// Reloads the collect master and then the vote master.
  static Routine SetupCollectEventManagerAndElectEventManager();

  StatusPtr SetUp() override { return SetUp(nullptr, nullptr); }
  /// The manager makes its own wrapper in place of a null one.
  StatusPtr SetUp(MasterWrapper master, UserWrapper user);

 private:
  Routine LoadThroughWrappers(StatusPtr status, MasterWrapper master, UserWrapper user);
};

}  // namespace meridian
