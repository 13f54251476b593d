#pragma once

#include <string>

#include "server/core/action.h"

namespace meridian::server {

/// The keeper's own card, the first that a partner brings: the one that speaks at home, which his
/// cards from lotteries and lessons do not.
Option<JsonObject> FindKeeperCard(const MasterCall& call, const std::string& charaCode);

/// Gives the player the keeper's first card and puts it in the middle of the home screen.
void ShowPartnerAtHome(Call& call, const std::string& charaCode);

/// The starter pack is offered for 48 hours from the first time that it is offered, and
/// "kelpa/new48" counts them down. Offering it again changes nothing.
void OfferStarterPack(Call& call);
/// Offered, not yet bought, and its hours not yet over.
bool IsStarterPackOnSale(const Call& call);
void MarkStarterPackBought(Call& call);
bool IsStarterPackBought(const Call& call);

}  // namespace meridian::server
