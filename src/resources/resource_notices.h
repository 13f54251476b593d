#pragma once

#include "platform/scene/callback.h"

namespace meridian {

/// How a failure reaches the player. The UI manager fills in `Service<ResourceNotices>()`; both
/// notices lead back to the title.
struct ResourceNotices {
  Callback<> ShowUncachedNetworkErrorNotice;
  Callback<> ShowCanNotReadResourceNotice;
};

}  // namespace meridian
