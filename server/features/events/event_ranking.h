#pragma once

#include <cstdint>
#include <string>

#include "server/core/action.h"

// What the scenario event's status tells of its ranking and its friends.
namespace meridian::server::events {

/// The caller's place in the event's ranking by the event parameter, 0 while she has none.
int64_t FindEventRank(Call& call, const std::string& eventCode);

/// How many friends the player has in the event.
size_t CountEventFriends(const Player& player, const std::string& eventCode);

}  // namespace meridian::server::events
