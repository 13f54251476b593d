#pragma once

#include <string>

#include "platform/scene/routine.h"

namespace meridian {

/// Asks the server for the purchase total, silences the voice and opens the support site in the
/// browser. `unnamed` stands in for an empty nickname. False when the request failed.
Task<bool> OpenSupportPage(Owner owner, std::string unnamed = {});

}  // namespace meridian
