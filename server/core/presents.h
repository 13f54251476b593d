#pragma once

#include <cstdint>
#include <string>

#include "server/core/action.h"

// The present box: whatever a feature gives the player waits here until it is received. Every
// feature sends its rewards through `SendPresent`.
namespace meridian::server {

/// The kinds of present, numbered as the box's tabs: "item" 0, "card" 1, "avatar" 2.
enum class PresentType { Item = 0, Card = 1, Avatar = 2 };

/// "item", "card" or "avatar".
const char* GetPresentTypeName(PresentType type);
/// Empty for any other text.
Option<PresentType> ParsePresentType(const std::string& name);

/// At most this many presents are received or deleted by one request.
constexpr int kPresentsPerRequest = 100;
/// The `PresentOptions::source` of the login bonus.
constexpr char kLoginBonus[] = "login_bonus";
/// The item that adds a place to the closet of avatar items.
constexpr char kClosetItem[] = "cex_001_001";

/// How a present is sent, besides what it holds.
struct PresentOptions {
  /// Unix seconds until which it can be received; 0 for no end. Past it, the present leaves the
  /// box unreceived.
  int64_t acceptLimit = 0;
  /// Kept with the present and its history: who sent it and why ("抽獎所得").
  std::string message;
  /// Which feature sent it, for the histories that list one feature's presents ("login_bonus").
  std::string source;
};

/// Puts the row `presentCode` of "present/mst" into the player's box and answers its
/// "user_present_id". Refuses with 1301 when there is no such row.
int64_t SendPresent(Call& call, const std::string& presentCode, const PresentOptions& options = {});

/// The same, for `count` of the item, card or avatar item whose master row has `itemCode` as its
/// "item_cd": the present of "present/mst" that holds exactly that is sent. Refuses with 1301 when
/// there is none.
int64_t SendPresent(Call& call, PresentType type, const std::string& itemCode, int64_t count,
                    const PresentOptions& options = {});

/// The presents that wait in the box and have not expired.
int64_t CountPresents(const Call& call);

/// For the box's own actions. A row of the box is {"user_present_id", "present_item_cd",
/// "add_present_time", "accept_limit", "message", "source"}, oldest first; a row of the history
/// adds "get_present_time" and "history_type" ("get" received, "expire", "delete"), newest first.
namespace present_box {

/// Moves the presents whose time has passed from the box to the history, and answers the box.
JsonArray& Open(Call& call);
/// Takes the row at `index` of the box out of it and into the history; `receivedAt`, when not 0,
/// is the time at which it was sent and received, as for a player who played before.
void Remove(Call& call, size_t index, const std::string& historyType, int64_t receivedAt = 0);
const JsonArray& GetHistory(const Call& call);
bool HasExpired(const Call& call, const Json& row);

}  // namespace present_box

}  // namespace meridian::server
