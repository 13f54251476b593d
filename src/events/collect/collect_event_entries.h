#pragma once

#include "core/screen.h"
#include "events/common/frame/event_hub.h"
#include "events/common/ranking/ranking_param.h"

namespace meridian {

/// The hub of a collect event.
class CollectEventMypageEntry {
 public:
  struct SceneParam {
    /// After the first choice of a route, while the event's tutorial is unfinished.
    bool isFirstTime;
  };

  static void ChangeScene(bool isFirstTime = false) {
    events::EnterHub("EventCollectEventMypageScene", SceneParam{isFirstTime});
  }
};

/// The choice of a collect event's partner route.
class CollectEventChangePartnerEntry : public PlainEntry<"EventCollectEventChangePartnerScene"> {};

/// How the event's items were gained and spent.
class CollectEventCollectItemHistoryEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() {
    EnterScene("EventCollectEventCollectItemHistoryScene", SceneParam{});
  }
};

/// The ranking of a collect event.
class CollectEventRankingEntry {
 public:
  using SceneParam = events::RankingParam;

  static void ChangeScene(SceneParam param = {}) {
    EnterScene("EventCollectEventRankingScene", std::move(param));
  }
  static void ChangeSceneAtBanner() { ChangeScene({SceneParam::HeaderType::Normal}); }
};

/// The rewards of a collect event.
class CollectEventBonusListEntry : public PlainEntry<"EventCollectEventBonusListScene"> {};

}  // namespace meridian
