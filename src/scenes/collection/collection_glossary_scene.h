#pragma once

#include "core/screen.h"

namespace meridian {

/// The words of the city, explained.
class CollectionGlossaryScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("CollectionGlossaryScene", SceneParam{}); }
};

}  // namespace meridian
