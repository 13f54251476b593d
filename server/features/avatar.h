#pragma once

#include "server/core/action.h"

namespace meridian::server {

/// A player's charm: the sum of the charm of every avatar item she owns, worn or not; the
/// defaults that come with the figures count for nothing. The sample players own no items and
/// keep the charm they were made with. Every reply that gives a charm reads it from here.
int64_t CountCharm(const MasterCall& call, const Player& player);

}  // namespace meridian::server
