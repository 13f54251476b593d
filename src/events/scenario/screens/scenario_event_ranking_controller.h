#pragma once

#include "core/screen.h"
#include "events/common/ranking/ranking_param.h"
#include "events/scenario/scenario_event_manager.h"

namespace meridian {

/// The ranking of a scenario event: by character, if the event is a vote.
class ScenarioEventRankingController {
 public:
  using SceneParam = events::RankingParam;

  static std::string GetSceneName() {
    const auto event = ScenarioEventManager::Instance().ActiveEvent();
    return event && event->vote_flg ? "EventScenarioEventCharaRankingScene"
                                    : "EventScenarioEventRankingScene";
  }
  static void ChangeScene(SceneParam param = {}) { EnterScene(GetSceneName(), std::move(param)); }
  static void ChangeSceneAtBanner() { ChangeScene({SceneParam::HeaderType::Normal}); }
};

}  // namespace meridian
