#pragma once

#include <string>

#include "core/screen.h"
#include "scenes/story/result/complete_ticket_result.h"

namespace meridian {

/// The screen of a chapter's avatar or parameter mission.
class MissionSceneController {
 public:
  struct SceneParam {
    bool FromCompleteTicket() const { return CompleteTicket.NonEmpty(); }

    std::string CharaCode;
    std::string ChapterCode;
    std::string TicketCode;
    std::string Route;
    std::string MissionCode;
    int TicketNo = 0;
    int LovePointA = 0;
    int LovePointB = 0;
    Option<story::CompleteTicketResult> CompleteTicket = {};
  };

  static void ChangeScene() { EnterScene("MissionScene"); }
  static void ChangeScene(SceneParam param) { EnterScene("MissionScene", std::move(param)); }
};

}  // namespace meridian
