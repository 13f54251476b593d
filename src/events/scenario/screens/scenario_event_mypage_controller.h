#pragma once

#include <vector>

#include "core/ad_utility.h"
#include "core/screen.h"

namespace meridian {

/// The hub of a scenario event.
class ScenarioEventMypageController {
 public:
  struct SceneParam {
    /// The bonuses to announce once the screen shows.
    std::vector<std::string> entry_bonus_cd_list;
  };

  static void ChangeScene() {
    AdUtility::TrackClickEvent();
    ChangeSceneWithEntryBonuses({});
  }
  static void ChangeSceneWithEntryBonuses(std::vector<std::string> bonusCodes) {
    EnterScene("EventScenarioEventMypageScene", SceneParam{std::move(bonusCodes)});
  }
};

}  // namespace meridian
