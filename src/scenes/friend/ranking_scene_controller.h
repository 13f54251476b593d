#pragma once

#include "core/screen.h"

namespace meridian {

/// The charm and friendship rankings.
class RankingSceneController {
 public:
  struct SceneParam {
    int tabIndex;
  };

  static void ChangeScene(int tabIndex) { EnterScene("RankingScene", SceneParam{tabIndex}); }
};

}  // namespace meridian
