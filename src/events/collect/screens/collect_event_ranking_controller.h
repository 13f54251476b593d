/*
 * Opens the ranking screen of a collect event, with parameters from the caller or, for a banner,
 * with the normal header.
 */
#pragma once

#include "core/screen.h"
#include "events/common/ranking/ranking_param.h"

namespace meridian {

/// The ranking of a collect event.
class CollectEventRankingController {
 public:
  using SceneParam = events::RankingParam;

  static void ChangeScene(SceneParam param = {}) {
    EnterScene("EventCollectEventRankingScene", std::move(param));
  }
  static void ChangeSceneAtBanner() { ChangeScene({SceneParam::HeaderType::Normal}); }
};

}  // namespace meridian
