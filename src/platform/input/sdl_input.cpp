/*
 * Translates SDL events into those of Input, and keeps SDL's text entry in step with the keyboard
 * focus. Pointer, wheel, key and text events wait in Input's queue for a frame, while changes of
 * focus and pause and the low-memory notice reach their listeners at once. Pointer positions go
 * through the window mapping on the way in, and the caret on the way out.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/input/keyboard_focus.h"

namespace meridian {
namespace {

struct KeyBinding {
  SDL_Keycode code;
  Key key;
  bool needsControl = false;
};

// Several codes may give the same key, as Return and the keypad's Enter do.
constexpr KeyBinding kKeyBindings[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_a, Key::SelectAll, true}, {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},   {SDLK_v, Key::Paste, true},
};

void HandleKey(const SDL_KeyboardEvent& event) {
  const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
  const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0;
  for (const KeyBinding& binding : kKeyBindings) {
    // Ctrl is demanded but never ruled out: Ctrl+Left still gives Left, while C without Ctrl gives
    // nothing here and arrives as text instead.
    if (binding.code != event.keysym.sym || (binding.needsControl && !control)) continue;
    Input::Get().Feed(KeyInput{binding.key, shift, event.repeat != 0});
  }
}

void HandleWindow(const SDL_WindowEvent& event) {
  Input& input = Input::Get();
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return input.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release would go to another window.
      input.Feed(PointerInput{PointerInput::Kind::Cancel, Input::GetPointerPosition()});
      // The cancel above waits in the queue, so focus listeners run before the press is ended.
      return input.SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return input.SetPaused(true);
    // A minimised window can come back maximised, so either event ends the pause. A repeated one
    // changes nothing, as SetPaused reports only changes.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return input.SetPaused(false);
  }
}

}  // namespace

void HandleSdlEvent(const SDL_Event& event, const WindowMapping& mapping) {
  using Kind = PointerInput::Kind;
  Input& input = Input::Get();
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return input.Feed(
          PointerInput{Kind::Move, mapping.toScreen({event.motion.x, event.motion.y})});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return input.Feed(PointerInput{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                                     mapping.toScreen({event.button.x, event.button.y})});
    case SDL_MOUSEWHEEL:
      // The precise values keep fractions of a notch, as a touchpad sends them.
      return input.Feed(WheelInput{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_KEYDOWN:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return input.Feed(TypedInput{event.text.text});
    // Unfinished text goes in marked as composing; the finished text follows as SDL_TEXTINPUT.
    case SDL_TEXTEDITING:
      return input.Feed(TypedInput{event.edit.text, true});
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return input.SetPaused(event.type == SDL_APP_DIDENTERBACKGROUND);
    case SDL_APP_LOWMEMORY:
      return input.OnLowMemory.Invoke();
  }
}

void SyncSdlTextEntry(const WindowMapping& mapping) {
  const KeyboardFocus& focus = KeyboardFocus::Get();
  if (!focus.GetHolder()) {
    // Asking first keeps a call on each frame from stopping or starting the text entry again.
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    return;
  }
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  const Vec2 caret = mapping.toWindow(focus.CaretPoint);
  // A caret at (120.7, 48.2) gives a rectangle of one by one at (120, 48). It is set on each call
  // because the caret moves while the focus stays.
  const SDL_Rect place{static_cast<int>(caret.x), static_cast<int>(caret.y), 1, 1};
  SDL_SetTextInputRect(&place);
}

}  // namespace meridian
