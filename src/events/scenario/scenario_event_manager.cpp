/*
 * Holds the one explicit instantiation of the EventMst master manager that the header declares
 * extern, and registers ScenarioEventManager with EventManager.
 */
#include "events/scenario/scenario_event_manager.h"

#include "events/common/master_manager_impl.h"

namespace meridian {

template class events::MasterManager<EventMst>;

MERIDIAN_COMPONENT(ScenarioEventManager);
const EventManager::Registration kManager(EventManager::Add<ScenarioEventManager>);

}  // namespace meridian
