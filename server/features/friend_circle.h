#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/core/action.h"

// A circle of friends: the hub's, and each scenario event's of its own. A circle keeps its
// relations in tables of both players' records, each keyed by the other player's friend search
// code, and its applications, withdrawals, approvals, refusals and releases follow one set of
// rules, with what differs between the circles given as data.
namespace meridian::server {

struct FriendTables {
  std::string friends;    // the time the friendship began
  std::string sent;       // {message, request_date}
  std::string received;   // {message, request_date}
  std::string refused;    // applications this player turned down
  std::string refusedBy;  // this player's, turned down
};

struct FriendCircle {
  FriendTables tables;
  size_t maxFriends = 0;
  /// Open applications on each side: sent by the one, received by the other.
  size_t maxApplications = 0;
  /// The record's key that keeps her number of friends after each change; none when empty.
  std::string friendCountKey;
  /// The entry of the record's "badges" that keeps her number of applications received; none when
  /// empty.
  std::string badgeKey;
  /// Whether an application to a player who has applied to this one makes the two friends, rather
  /// than standing beside hers.
  bool befriendsMutualApplicants = false;
  /// Whether a player belongs to the circle and may be applied to; everyone when unset.
  std::function<bool(const Player&)> takesPart;
};

/// The players whom a player has blocked, {code: when}: one list for every circle.
inline constexpr char kBlacklist[] = "blacklist";

std::string CodeOf(const Player& player);
bool HasIn(const Player& player, const std::string& table, const std::string& code);
size_t CountIn(const Player& player, const std::string& table);
/// Another player, changed beside the caller and saved with the batch's transaction. Refuses a
/// code that names nobody, or the caller, with 0115.
Player LoadOther(Call& call, const std::string& code);
void SaveOther(Call& call, const Player& other);
/// What a text that other players read may not hold.
void CheckFriendText(const std::string& text);
/// Refuses with 0301 when one of the two has blocked the other.
void CheckNotBlocked(const Player& me, const Player& other);
/// The players named by the request's "friend_list"; refuses a list that names nobody.
std::vector<JsonObject> NamedPlayers(const Call& call);

/// The player's standing towards `other`, as "friend_status": 1 friends, 2 applied to by her,
/// 3 applying to her, 4 having refused her, 5 refused by her, else 0.
int StatusIn(const FriendTables& t, const Player& me, const std::string& other);
void ApplyIn(const FriendCircle& c, Player& from, Player& to, const std::string& message,
             int64_t now);
void BefriendIn(const FriendCircle& c, Player& one, Player& two, int64_t now);
/// Keeps her number of friends and her badge of applications received, where the circle keeps
/// them.
void KeepCounts(const FriendCircle& c, Player& player);

/// The caller applies to the player of `code` with `message`; a second application to her is a
/// lost reply's retry and changes nothing.
void RequestFriendship(Call& call, const FriendCircle& c, const std::string& code,
                       const std::string& message);

/// The standings, as "friend_status", in which a withdrawal expects to find the two players.
struct Standings {
  int mine = 0;
  int theirs = 0;
};
/// The caller withdraws her application to the player of `code`: refused with 0323 once they are
/// friends, with 0308 when there is none, and with 0309 when the two do not stand as `expected`.
void WithdrawApplication(Call& call, const FriendCircle& c, const std::string& code,
                         const std::optional<Standings>& expected = std::nullopt);
/// The caller accepts the applications of `applicants`, all or none.
void ApproveApplications(Call& call, const FriendCircle& c,
                         const std::vector<JsonObject>& applicants);
/// The caller turns down the application of the player of `code`.
void RefuseApplication(Call& call, const FriendCircle& c, const std::string& code);
/// The caller and the player of `code` are friends no more, on both sides.
void EndFriendship(Call& call, const FriendCircle& c, const std::string& code);

}  // namespace meridian::server
