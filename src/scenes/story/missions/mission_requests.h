#pragma once

#include <string_view>
#include <vector>

#include "scenes/mission/mission.h"
#include "story/content/requests/request_component.h"

namespace meridian::story {

class MissionMaster : public RequestComponent {
 public:
  static constexpr char MissionMasterAction[] = "mission/mst";

  RoutineHandle Request() { return Run(Send()); }
  const std::vector<models::Mission>& GetResult() const { return _result; }
  /// Empty for an empty code, and unless the last request succeeded.
  Option<models::Mission> Find(std::string_view missionCode) const;

 private:
  Task<bool> Send();

  std::vector<models::Mission> _result;
};

/// Clears a mission: `{"mission_cd"}`, and for a route choice also `"select_route"` (0 for a).
class CompleteMission : public RequestComponent {
 public:
  static constexpr char CompleteMissionAction[] = "story/completemission";

  RoutineHandle Request(JsonObject parameters) { return Run(Send(std::move(parameters))); }
  const CompleteMissionResult& GetResult() const { return _result; }

 private:
  Task<bool> Send(JsonObject parameters);

  CompleteMissionResult _result;
};

}  // namespace meridian::story
