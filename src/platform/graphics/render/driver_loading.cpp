#include "platform/graphics/render/driver_loading.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/io/shared_libraries.h"

namespace meridian {
namespace {

/// The few calls of the display's library and of its GL that reach the driver.
struct Calls {
  int (*initThreads)() = nullptr;
  void* (*openDisplay)(const char* name) = nullptr;
  int (*defaultScreen)(void* display) = nullptr;
  int (*closeDisplay)(void* display) = nullptr;
  const char* (*queryExtensions)(void* display, int screen) = nullptr;
};

/// Nothing unless the window will open on an X server, through the same GL library as SDL's.
std::optional<Calls> FindCalls() {
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::string_view driver = chosen ? chosen : "";
  if ((!driver.empty() && driver != "x11") || !std::getenv("DISPLAY")) return {};
  constexpr std::array kLibraries = {"libX11.so.6", "libGL.so.1"};
  std::vector<void*> libraries;
  Calls calls;
  if (!OpenLibraries(kLibraries, libraries) ||
      !FindSymbol(libraries, "XInitThreads", calls.initThreads) ||
      !FindSymbol(libraries, "XOpenDisplay", calls.openDisplay) ||
      !FindSymbol(libraries, "XDefaultScreen", calls.defaultScreen) ||
      !FindSymbol(libraries, "XCloseDisplay", calls.closeDisplay) ||
      !FindSymbol(libraries, "glXQueryExtensionsString", calls.queryExtensions)) {
    return {};
  }
  return calls;
}

}  // namespace

DriverLoading::DriverLoading() {
  const std::optional<Calls> calls = FindCalls();
  if (!calls) return;
  // The window's thread and this one each use the display's library, which must know that before
  // either does.
  if (!calls->initThreads()) return;
  _thread = std::jthread([this, calls = *calls] {
    void* display = calls.openDisplay(nullptr);
    if (!display) return;
    // The first question for a screen's GL loads its driver.
    calls.queryExtensions(display, calls.defaultScreen(display));
    // Closed at once, the connection would take the driver with it.
    _isWindowOpen.wait();
    calls.closeDisplay(display);
  });
}

DriverLoading::~DriverLoading() { LetGo(); }

void DriverLoading::LetGo() {
  if (!std::exchange(_isLetGo, true)) _isWindowOpen.count_down();
}

}  // namespace meridian
