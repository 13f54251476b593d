#pragma once

#include <string>
#include <string_view>

namespace meridian {

/// The allocator's settings that it reads only as a program starts, added to those of `tunables`
/// (the environment's, "glibc.malloc.name=value" joined by ':'), which keep their own otherwise.
std::string WithAllocatorSettings(std::string_view tunables);

/// Starts the program again with the allocator's settings, unless it has them already. Call it
/// first in `main`, before any thread starts; it returns only once they hold, or if the program
/// cannot be started again, which leaves the allocator as it is.
void SettleAllocator(char** argv);

}  // namespace meridian
