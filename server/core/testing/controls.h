#pragma once

#include <string_view>

namespace meridian::server {

struct World;
class HttpFront;

/// Runs one line of the test controls that docs/server.md lists. Throws std::runtime_error for a
/// line that it cannot run.
void RunControl(World& world, HttpFront& front, std::string_view line);

}  // namespace meridian::server
