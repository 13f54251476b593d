#pragma once

#include "server/core/action.h"

namespace meridian::server::events {

/// The "collect" list of "user/eventstatus": the running collect event that counts the player in,
/// with what each source earns.
JsonArray DescribeCollectStatus(Call& call);

}  // namespace meridian::server::events
