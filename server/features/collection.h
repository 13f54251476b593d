#pragma once

#include "server/core/action.h"

namespace meridian::server {

/// Whether the player has opened the held card in the card gallery since it arrived.
bool HasReadCard(const Call& call, const std::string& code);

}  // namespace meridian::server
