/*
 * Uses SDL's clipboard when there is a desktop and a string held as a service otherwise, both
 * chosen by one test.
 */
#include "platform/input/clipboard.h"

#include <SDL.h>

#include <memory>

#include "platform/scene/engine.h"

namespace meridian {
namespace {

struct RunClipboard {
  std::string text;
};

bool HasDesktop() {
  // Null until SDL's video is initialised, which counts as no desktop.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

std::string Clipboard::GetText() {
  if (!HasDesktop()) return Service<RunClipboard>().text;
  // SDL allocates this copy, which the caller must free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
  if (HasDesktop()) {
    SDL_SetClipboardText(text.c_str());
  } else {
    Service<RunClipboard>().text = text;
  }
}

}  // namespace meridian
