#pragma once

#include <string>

#include "server/core/action.h"

// The friendships between players' records, which the hub and each scenario event keep apart:
// each circle has its own tables in a player's record, keyed by the other player's friend search
// code.
namespace meridian::server {

struct FriendTables {
  std::string friends;    // the time the friendship began
  std::string sent;       // {message, request_date}
  std::string received;   // {message, request_date}
  std::string refused;    // applications this player turned down
  std::string refusedBy;  // this player's, turned down
  size_t maxFriends = 0;
};

const FriendTables& HubFriendTables();

std::string CodeOf(const Player& player);
bool HasIn(const Player& player, const std::string& table, const std::string& code);
size_t CountIn(const Player& player, const std::string& table);
/// Another player, changed beside the caller and saved with the batch's transaction. Refuses a
/// code that names nobody, or the caller, with 0115.
Player LoadOther(Call& call, const std::string& code);
void SaveOther(Call& call, const Player& other);
/// The sample's players, and the new player's standings towards them in the hub.
void EnsureRelations(Call& call);
void ApplyIn(const FriendTables& t, Player& from, Player& to, const std::string& message,
             int64_t now);
void BefriendIn(const FriendTables& t, Player& one, Player& two, int64_t now);
/// The player's standing towards `other`, as "friend_status".
int StatusIn(const FriendTables& t, const Player& me, const std::string& other);
/// Another player as a row of the hub's lists.
JsonObject FriendRow(const Call& call, const Player& other);
/// The rows of one table of the player's record, newest first, dated by `dateKey`.
JsonArray FriendRowsOf(Call& call, const std::string& table, const char* dateKey);
/// What a text that other players read may not hold.
void CheckFriendText(const std::string& text);
/// Refuses with 0301 when one of the two has blocked the other.
void CheckNotBlocked(const Player& me, const Player& other);

}  // namespace meridian::server
