#pragma once

#include "server/core/action.h"

// What a reader keeps for good, in the player's "letters", "stills" and "pov_stories".
namespace meridian::server {

/// Each answers whether the thing is new. An empty code gives nothing.
bool GiveLetter(Call& call, const std::string& code);
bool GiveStill(Call& call, const std::string& code);
/// A special story given outright, to be read again from the collection.
bool GiveSpecialStory(Call& call, const std::string& code);

/// `chapter` is a row of the master "story/list".
bool OwnsPovStory(const Call& call, const JsonObject& chapter);

}  // namespace meridian::server
