#pragma once

namespace meridian {

/// The game's version, as CMakeLists.txt states it.
const char* GetProjectVersion();

}  // namespace meridian
