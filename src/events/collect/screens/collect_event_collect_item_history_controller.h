#pragma once

#include "core/screen.h"

namespace meridian {

/// How the event's items were gained and spent.
class CollectEventCollectItemHistoryController {
 public:
  struct SceneParam {};

  static void ChangeScene() {
    EnterScene("EventCollectEventCollectItemHistoryScene", SceneParam{});
  }
};

}  // namespace meridian
