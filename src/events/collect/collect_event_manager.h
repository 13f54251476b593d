#pragma once

#include "events/collect/collect_mst.h"
#include "events/common/event_manager.h"

namespace meridian {

namespace events {
extern template class MasterManager<CollectMst>;
}

/// The collect events' master and the one that a caller has chosen.
class CollectEventManager : public events::MasterManager<CollectMst> {
 public:
  static CollectEventManager& Instance() { return EventManager::Of<CollectEventManager>(); }
};

}  // namespace meridian
