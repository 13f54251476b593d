#pragma once

#include <cstdint>
#include <string_view>

namespace meridian::server {

/// From now on, in this process, the first read of one page of each database file whose name ends
/// in `fileName` comes back with the first bytes of that page garbled, as a fault between the disk
/// and the process would bring them; every later read of that page is sound. `seed` picks the
/// page. The file on disk stays as it is. For tests of what the server does with such a read.
/// An empty name garbles nothing more.
void GarbleFirstRead(std::string_view fileName, uint32_t seed);

}  // namespace meridian::server
