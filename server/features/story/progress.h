#pragma once

#include <string>
#include <vector>

#include "server/features/story/ticket_rule.h"

namespace meridian::server {

/// How far a player is in one keeper's story. Each keeper's is kept while another is the partner.
struct Progress {
  static constexpr int64_t kNoSelection = -1;

  /// Of the current partner.
  static Progress Load(const Call& call);
  /// A story that was never opened stands at its first ticket.
  static Progress Load(const Call& call, const std::string& charaCode);
  void Save(Call& call) const;

  /// Back to the first ticket, with no love points and no route. What was cleared stays so.
  void Restart();
  void MoveTo(std::string nextTicketCode);
  bool HasCleared(const std::string& routeCode) const;
  /// Whether this reading has gone past the first ticket, or has paid for it.
  bool HasBegun() const;
  /// The mission that is under way: one that stands after the last ticket read, the route
  /// choice, a letter to be earned, or none.
  std::string GetMissionCode(const Call& call) const;
  bool IsOnMission() const { return !mission.empty(); }

  std::string charaCode;
  /// The ticket to read next; while choosing the route, the one before the choice.
  std::string ticketCode;
  bool isChoosingRoute = false;
  /// How the ticket was paid for, as the completion reports it; empty until then.
  JsonObject payment;
  int64_t selection = kNoSelection;
  Love love;
  std::string route;
  int64_t clearCount = 0;
  std::vector<std::string> clearedRoutes;
  /// The chapters that were ever read to their end.
  std::vector<std::string> readChapters;
  bool hasChosenRoute = false;
  /// The mission that stands between the ticket `missionTicketCode` and `ticketCode`, which
  /// cannot be read before it is cleared; empty when none does.
  std::string mission;
  std::string missionTicketCode;
  /// {"mission_cd", "type", "clear_type"} of each mission cleared, in the order of clearing.
  JsonArray clearedMissions;
};

/// Makes the keeper the partner, and takes a player who is choosing their first partner to the
/// next tutorial step. His story goes on where it was left, unless `fromTheTop`. Refuses a keeper
/// who has no story.
void StartKeeperStory(Call& call, const std::string& charaCode, bool fromTheTop);

}  // namespace meridian::server
