#pragma once

#include <string>

#include "server/core/action.h"

// A player's part in the scenario events: one record per event in the player's "scenario_events",
// made when the player enters it.
namespace meridian::server::events {

/// The player's progress as the event's screens count it.
enum class UserStatus { First = 0, Normal = 1, Mission = 2, PreEnding = 3, PostEnding = 4 };

/// Every scenario event as "event/mst" answers it, its routes' chapters included.
JsonArray ListScenarioEvents(const MasterCall& call);

/// The running event that the call's "event_cd" names, as "event/mst" has it. Refuses with 3001
/// for an event that is over or unknown.
JsonObject RequireScenarioEvent(const MasterCall& call);

/// The player's record of the event; empty until the player enters it.
const JsonObject& FindEntry(const Call& call, const std::string& eventCode);
/// For changing it. Refuses a player who has not entered the event.
JsonObject& GetEntry(Call& call, const std::string& eventCode);
/// Makes the record, once.
JsonObject& Enter(Call& call, const std::string& eventCode);

/// The player's event parameter in the event, which its lessons and its love items raise. Each
/// event keeps its own; the sample's players have one for every event.
int64_t GetEventParameter(const Player& player, const std::string& eventCode);
void SetEventParameter(Call& call, const std::string& eventCode, int64_t value);
void AddEventParameter(Call& call, const std::string& eventCode, int64_t amount);
/// A save made while every event shared one parameter keeps it for the events that earned it, and
/// their votes' histories count what was left of their own; nothing changes for a save that keeps
/// them apart already.
void KeepEventParametersApart(Player& player);
/// The one parameter that a save made while every event shared it still holds; none once they are
/// kept apart, and none for the sample's players, who have it in every event.
Option<int64_t> FindSharedParameter(const Player& player);
/// The votes cast in the event, oldest first, with what was left of its parameter before and
/// after each; those of a save that still shares one read as they will once it is kept apart.
JsonArray ListVoteHistory(const Player& player, const std::string& eventCode);

/// Whether the love mission in front of the player's next ticket waits for her with its event
/// parameter reached, so that she only has to go and clear it.
bool IsLoveMissionReady(const Call& call, const JsonObject& event);

/// The master's bonuses of the type, in master order.
std::vector<JsonObject> FindBonuses(const JsonObject& event, const std::string& type);
/// Whether the player has the bonus already.
bool HasBonus(const JsonObject& entry, const std::string& bonusCode);
/// Sends the bonus's presents, letters and special stories, once, and answers whether it was new.
bool GrantBonus(Call& call, JsonObject& entry, const JsonObject& bonus);
/// Grants each of the bonuses, and answers the codes of those that were new, in their order.
JsonArray GrantAll(Call& call, JsonObject& entry, const std::vector<JsonObject>& bonuses);

/// Whether the bonus is one of those earned only while so much of the event is left.
bool IsEarlyBonus(const JsonObject& bonus);
/// The seconds left to earn an early bonus, -1 once it can no longer be earned. Early clears count
/// their "limit_hours" from the player's first route choice, and have 0 before it; the others run
/// to the event's end.
int64_t EarlyBonusTimeLeft(const Call& call, const JsonObject& event, const JsonObject& entry,
                           const JsonObject& bonus);
/// Marks the player's first route choice of the event, from which early clears count.
void NoteRouteChoice(const Call& call, JsonObject& entry);

/// The master's characters of the route, in master order.
std::vector<JsonObject> FindRouteCharacters(const JsonObject& event, const std::string& route);

/// Enters the event and chooses the route, as the partner choice would, with its first bonuses.
JsonObject& EnterRouteForStory(Call& call, const std::string& eventCode, const std::string& route);

/// Whether every epilogue of the event is the player's.
bool OwnsAllEpilogues(const Call& call, const JsonObject& event);

/// A route read to its end goes back to its route mission, so that another ending can be read.
void ReturnToBranch(JsonObject& entry, const JsonObject& event, const std::string& route);

}  // namespace meridian::server::events
