/*
 * Wraps SDL's simple message box, which blocks until dismissed, and turns SDL's zero for success
 * into true.
 */
#include "platform/device/desktop_alert.h"

#include <SDL.h>

namespace meridian {

bool ShowDesktopAlert(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                  nullptr) == 0;
}

}  // namespace meridian
