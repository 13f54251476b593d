#include <SDL.h>

#include "tools/drive/command.h"

// Puts the game's window where a player's may be, for the costs of a window not in use: another
// window takes the focus beside it, or lies over it whole, or the window is hidden as a minimized
// one is. `window back` shows it again, in front and with the focus.
namespace meridian::drive {
namespace {

SDL_Window* GetOther() {
  static SDL_Window* other = nullptr;
  if (!other) {
    other = SDL_CreateWindow("Another window", 0, 0, 64, 64, SDL_WINDOW_BORDERLESS);
    if (!other) throw Failure(std::string("no other window: ") + SDL_GetError());
  }
  return other;
}

SDL_Window* GetGame(Journey& journey) {
  SDL_Window* game = SDL_GetWindowFromID(journey.GetWindow().GetId());
  if (!game) throw Failure("the game has no window");
  return game;
}

/// Lets the display's events arrive and the loop take them.
void Settle(Journey& journey) {
  SDL_Delay(200);
  journey.GetWindowLoop().RunFor(0.2);
}

void PlaceWindow(Journey& journey, const Arguments& words) {
  words.RequireAtMost(1);
  SDL_Window* game = GetGame(journey);
  const std::string& where = words[0];
  if (where == "back") {
    SDL_HideWindow(GetOther());
    SDL_ShowWindow(game);
    SDL_RaiseWindow(game);
    SDL_SetWindowInputFocus(game);
  } else if (where == "elsewhere" || where == "covered") {
    SDL_ShowWindow(game);
    // A desktop without a window manager gives no window the focus: the game takes it first, so
    // that it is told when the other window takes it away.
    SDL_SetWindowInputFocus(game);
    Settle(journey);
    SDL_Window* other = GetOther();
    int x = 0, y = 0, width = 64, height = 64;
    if (where == "covered") {
      SDL_GetWindowPosition(game, &x, &y);
      SDL_GetWindowSize(game, &width, &height);
    }
    SDL_SetWindowPosition(other, x, y);
    SDL_SetWindowSize(other, width, height);
    SDL_ShowWindow(other);
    SDL_RaiseWindow(other);
    SDL_SetWindowInputFocus(other);
  } else if (where == "minimized") {
    SDL_HideWindow(GetOther());
    SDL_MinimizeWindow(game);
    // A desktop without a window manager has none to minimize it: it is then hidden, as a
    // minimized window is.
    SDL_Delay(200);
    if (!(SDL_GetWindowFlags(game) & SDL_WINDOW_MINIMIZED)) SDL_HideWindow(game);
  } else {
    throw Failure("the window goes back, elsewhere, covered or minimized");
  }
  Settle(journey);
}

const Command kWindow("window", PlaceWindow);

}  // namespace
}  // namespace meridian::drive
