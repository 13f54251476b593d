#pragma once

#include "events/common/event_manager.h"
#include "events/scenario/event_mst.h"

namespace meridian {

namespace events {
extern template class MasterManager<EventMst>;
}

/// The scenario events' master and the one that a caller has chosen.
class ScenarioEventManager : public events::MasterManager<EventMst> {
 public:
  static constexpr int EntryCacheEntriedValue = 1;

  static ScenarioEventManager& Instance() { return EventManager::Of<ScenarioEventManager>(); }
};

}  // namespace meridian
