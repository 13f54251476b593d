#pragma once

#include <string>

#include "server/core/action.h"

namespace meridian::server {

/// The keeper's own card, the first that a partner brings: the one that speaks at home, which his
/// cards from lotteries and lessons do not.
Option<JsonObject> FindKeeperCard(const MasterCall& call, const std::string& charaCode);

/// Gives the player the keeper's first card and puts it in the middle of the home screen.
void ShowPartnerAtHome(Call& call, const std::string& charaCode);

}  // namespace meridian::server
