#pragma once

#include "core/screen.h"

namespace meridian {

/// The news.
class NoticeScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("NoticeScene", SceneParam{}); }
};

}  // namespace meridian
