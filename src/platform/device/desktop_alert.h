#pragma once

#include <string>

namespace meridian {

/// Shows the desktop's own dialog, with one button, and waits for it. For what must be said before
/// the game's window exists; where there is no desktop it answers false at once.
bool ShowDesktopAlert(const std::string& title, const std::string& message);

}  // namespace meridian
