#pragma once

#include "platform/scene/callback.h"

namespace meridian {

/// How a failure reaches the player. The UI manager fills in `Service<ResourceNotices>()`; all
/// notices lead back to the title.
struct ResourceNotices {
  Callback<> ShowUncachedNetworkErrorNotice;
  Callback<> ShowCanNotReadResourceNotice;
  Callback<> ShowStorageErrorNotice = {};
};

}  // namespace meridian
