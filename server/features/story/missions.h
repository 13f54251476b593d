#pragma once

#include "server/features/story/progress.h"

// The missions that stand between two tickets of a chapter: a parameter mission asks for
// mini-game points, an avatar mission for one of two outfits.
namespace meridian::server {

/// After the ticket has been read: sets up the mission that its rule names, if any.
void OpenMission(Call& call, Progress& progress, const TicketRule& ticket);
/// For a reader who is let through without playing it, as the prepared accounts are.
void PassMission(Call& call, Progress& progress);

/// Clears the reader's open mission `missionCode`, or refuses what its condition still lacks;
/// answers the reply to "story/completemission".
JsonObject CompleteOpenMission(Call& call, const std::string& missionCode);

/// As "story/list" lists them: the route choice, once made, and every other cleared mission.
JsonArray ListClearedMissions(const Call& call, const Progress& progress);
/// Whether the chapter's premium story has been earned by clearing its mission on the premium side.
bool HasEarnedPremiumStory(const Call& call, const JsonObject& chapter);
/// The same for a row of "story/special"; one that no chapter lists is earned with the route
/// choice.
bool HasEarnedSpecialPremiumStory(const Call& call, const JsonObject& specialStory);

}  // namespace meridian::server
