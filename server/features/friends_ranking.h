#pragma once

#include <string>

#include "server/core/action.h"

namespace meridian::server {

/// The player's places in the four rankings, as "friend/status" gives them: one entry for each
/// ranking that lists the player, with "category_type", "period_type" and "rank".
/// Keeps the charm that the player's avatar wears as her charm of all time and of today.
void RecordCharm(Call& call, int64_t charm);

/// Adds friendship points that the player has just earned to those of all time and of today.
void EarnFriendshipPoints(Call& call, int64_t points);

JsonArray RankingDataOf(Call& call, const std::string& friendSearchCode);

}  // namespace meridian::server
