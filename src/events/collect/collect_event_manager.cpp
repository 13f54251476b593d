/*
 * Holds the explicit instantiation of the collect events' master manager and registers the manager
 * with EventManager.
 */
#include "events/collect/collect_event_manager.h"

#include "events/common/master_manager_impl.h"

namespace meridian {

template class events::MasterManager<CollectMst>;

MERIDIAN_COMPONENT(CollectEventManager);
const EventManager::Registration kManager(EventManager::Add<CollectEventManager>);

}  // namespace meridian
