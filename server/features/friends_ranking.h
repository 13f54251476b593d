#pragma once

#include <string>

#include "server/core/action.h"

namespace meridian::server {

/// The player's places in the four rankings, as "friend/status" gives them: one entry for each
/// ranking that lists the player, with "category_type", "period_type" and "rank".
JsonArray RankingDataOf(Call& call, const std::string& friendSearchCode);

}  // namespace meridian::server
