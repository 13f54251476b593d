#pragma once

#include "core/screen.h"
#include "events/common/frame/event_hub.h"

namespace meridian {

/// The hub of a collect event.
class CollectEventMypageController {
 public:
  struct SceneParam {
    /// After the first choice of a route, while the event's tutorial is unfinished.
    bool isFirstTime;
  };

  static void ChangeScene(bool isFirstTime = false) {
    events::EnterHub("EventCollectEventMypageScene", SceneParam{isFirstTime});
  }
};

}  // namespace meridian
