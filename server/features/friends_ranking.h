#pragma once

#include <string>

#include "server/core/action.h"

namespace meridian::server {

/// Keeps the player's charm as her charm of all time and of today, so that she is in today's
/// charm ranking.
void RecordCharm(Call& call, int64_t charm);

/// Adds friendship points that the player has just earned to those of all time and of today.
void EarnFriendshipPoints(Call& call, int64_t points);

/// The player's places in the four rankings, as "friend/status" gives them: one entry for each
/// ranking that lists the player, with "category_type", "period_type" and "rank".
JsonArray RankingDataOf(Call& call, const std::string& friendSearchCode);

}  // namespace meridian::server
