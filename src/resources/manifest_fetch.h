#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/scene/routine.h"
#include "resources/manifest.h"

namespace meridian {

/// Asks the server for the manifests, by code, and for its time, which decides what has expired.
/// Without an answer, the player has been shown a notice.
Task<std::optional<std::map<std::string, Manifest>>> FetchManifests();

}  // namespace meridian
