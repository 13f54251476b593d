#pragma once

#include "core/screen.h"
#include "events/common/frame/event_hub.h"
#include "events/common/ranking/ranking_param.h"

namespace meridian {

/// The hub of a vote.
class ElectEventMypageEntry {
 public:
  static void ChangeScene() { events::EnterHub("ElectEventMypageScene"); }
};

/// How the elect event's tickets were gained and spent.
class ElectEventCollectItemHistoryEntry : public PlainEntry<"ElectEventCollectItemHistoryScene"> {};

/// The ranking of a vote.
class ElectEventRankingEntry {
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

/// The rewards of a vote.
class ElectEventBonusListEntry : public PlainEntry<"ElectEventBonusListScene"> {};

}  // namespace meridian
