#pragma once

#include <string>

#include "server/features/friend_circle.h"

namespace meridian::server::events {

/// The tables of a scenario event's own friends in a player's record.
FriendTables EventFriendTables(const std::string& eventCode);

}  // namespace meridian::server::events
