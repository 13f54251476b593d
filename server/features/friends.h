#pragma once

#include <string>

#include "server/core/action.h"
#include "server/features/friend_circle.h"

// The hub's friends, and the sample's players whom every circle finds.
namespace meridian::server {

const FriendCircle& HubFriends();

/// The sample's players, as their data gives them.
const JsonArray& SamplePlayerRows(const MasterCall& call);

/// The sample's players, and the new player's standings towards them in the hub.
void EnsureRelations(Call& call);
/// Another player as a row of the hub's lists.
JsonObject FriendRow(const Call& call, const Player& other);
/// The rows of one table of the player's record, newest first, dated by `dateKey`.
JsonArray FriendRowsOf(Call& call, const std::string& table, const char* dateKey);

}  // namespace meridian::server
