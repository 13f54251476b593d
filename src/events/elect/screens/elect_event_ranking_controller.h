#pragma once

#include "core/screen.h"
#include "events/common/ranking/ranking_param.h"

namespace meridian {

/// The ranking of a vote.
class ElectEventRankingController {
 public:
  using SceneParam = events::RankingParam;

  static void ChangeScene(SceneParam param = {}) {
    EnterScene("ElectEventRankingScene", std::move(param));
  }
  static void ChangeSceneAtBanner() { ChangeScene({SceneParam::HeaderType::Normal}); }
  /// Opens on the keepers to choose a ranking from.
  static void ChangeSceneGoToElectCondition() {
    ChangeScene({.panelType = SceneParam::PanelType::RouteSelect});
  }
};

}  // namespace meridian
