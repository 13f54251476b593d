#pragma once

#include "net/response.h"
#include "platform/scene/routine.h"

namespace meridian {

/// Announces the collect items that a reply's "collect/item/info" reports, if there are any, with a
/// card that leads into the event. It ends when the card is queued.
struct CollectEventModelessLauncher {
  static Routine Launch(Owner callerObject, Response apiResponse);
};

/// The same for vote tickets.
struct ElectEventModelessLauncher {
  static Routine Launch(Owner callerObject, Response apiResponse);
};

}  // namespace meridian
