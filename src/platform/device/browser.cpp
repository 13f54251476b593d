#include "platform/device/browser.h"

#include <SDL.h>

#include "foundation/log.h"
#include "foundation/text/strings.h"

namespace meridian {

bool Browser::Open(const std::string& url) {
  const std::string lower = ToLower(url);
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
    LogWarning("Only http and https addresses are opened");
    return false;
  }
  _opened.push_back(url);
  // SDL hands the address to xdg-open as one argument, with no shell between.
  if (_useDesktop && SDL_OpenURL(url.c_str()) != 0) {
    LogError("The browser could not be opened: {}", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace meridian
