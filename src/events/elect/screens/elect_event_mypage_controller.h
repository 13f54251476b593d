#pragma once

#include "core/screen.h"
#include "events/common/frame/event_hub.h"

namespace meridian {

/// The hub of a vote.
class ElectEventMypageController {
 public:
  static void ChangeScene() { events::EnterHub("ElectEventMypageScene"); }
};

}  // namespace meridian
