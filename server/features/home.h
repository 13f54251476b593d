#pragma once

#include <string>

#include "server/core/action.h"

namespace meridian::server {

/// Gives the player the keeper's first card and puts it in the middle of the home screen.
void ShowPartnerAtHome(Call& call, const std::string& charaCode);

}  // namespace meridian::server
