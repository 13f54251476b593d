#pragma once

namespace meridian::debug {

#ifdef MERIDIAN_DEV
inline constexpr bool kIsDebugBuild = true;
#else
inline constexpr bool kIsDebugBuild = false;
#endif

/// Lays the testers' menu (docs/debug.md) over the current scene. Only a debug build has it.
void OpenMenu();

}  // namespace meridian::debug
