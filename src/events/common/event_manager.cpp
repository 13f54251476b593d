#include "events/common/event_manager.h"

namespace meridian {

MERIDIAN_COMPONENT(EventManager);

}  // namespace meridian
