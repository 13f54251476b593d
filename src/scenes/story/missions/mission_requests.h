#pragma once

#include <string_view>
#include <vector>

#include "net/recoverable_error.h"
#include "net/request_data.h"
#include "scenes/mission/mission.h"
#include "story/content/requests/request_component.h"

namespace meridian::mission {

/// Where a mission scene learns which mission is current and how it clears it. The hub's story
/// and an event each pass their own actions and keys.
struct MissionSource {
  /// Which of the two replies a value is read from.
  enum class Reply { State, Status };
  struct Key {
    Reply reply = Reply::State;
    /// Empty: the value is not given, and stays 0 or empty.
    std::string name;
  };

  /// The story's.
  static MissionSource Hub();

  /// Names the current mission and its ticket.
  RequestParam state{"story/list"};
  /// The player's points.
  RequestParam status{"user/statusmin"};
  /// The hub's event standing; an empty name is not asked.
  std::string eventStatus = "user/eventstatus";
  /// The missions' master; an empty name leaves the mission to the caller's own master.
  std::string master = "mission/mst";
  Key mission{Reply::State, "mission_cd"};
  Key chara{Reply::State, "chara_cd"};
  Key chapter{Reply::State, "chapter_cd"};
  Key ticket{Reply::State, "ticket_cd"};
  Key route{Reply::State, "route"};
  Key ticketNo{Reply::State, "ticket_no"};
  Key lovePointA{Reply::State, "love_p1"};
  Key lovePointB{Reply::State, "love_p2"};
  /// The points that the mission measures, the base they count from and the target they must reach.
  Key miniGamePoint{Reply::Status, "minigame_point"};
  Key miniGamePointBase{Reply::Status, "mission_minigame_p_base"};
  Key requiredParameter{Reply::State, ""};
  Key stamina{Reply::Status, "stamina_point"};
  /// Clears the mission; the screen adds the mission's code and its own parameters.
  RequestParam complete{"story/completemission"};
  ErrorHandlers handlers;
};

}  // namespace meridian::mission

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

/// Clears a mission: `{"mission_cd"}`, and for a route choice also `"select_route"` (0 for a),
/// beside the source's own parameters.
class CompleteMission : public RequestComponent {
 public:
  RoutineHandle Request(JsonObject parameters) { return Run(Send(std::move(parameters))); }
  const CompleteMissionResult& GetResult() const { return _result; }
  /// The story's, unless a source is given.
  void Use(const mission::MissionSource& source) {
    _action = source.complete;
    _handlers = source.handlers;
  }

 private:
  Task<bool> Send(JsonObject parameters);

  RequestParam _action{"story/completemission"};
  ErrorHandlers _handlers;
  CompleteMissionResult _result;
};

}  // namespace meridian::story
