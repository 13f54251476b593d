/*
 * Holds the one component that receives typing and passes keys and text on to it.
 */
#include "platform/input/keyboard_focus.h"

namespace meridian {
namespace {

IKeyboardHandler* HandlerOf(const Ref<Component>& holder) {
  return dynamic_cast<IKeyboardHandler*>(holder.Get());
}

}  // namespace

void KeyboardFocus::SetHolder(Ref<Component> holder) {
  if (holder == _holder) return;
  // The new holder is in place before the old one hears of its loss, so a handler that looks at
  // the focus there sees the new state.
  IKeyboardHandler* previous = HandlerOf(std::exchange(_holder, std::move(holder)));
  if (previous) RunGuarded([&] { previous->OnFocusLost(); });
}

bool KeyboardFocus::Deliver(const KeyInput& key) {
  IKeyboardHandler* handler = HandlerOf(_holder);
  if (!handler) return false;
  // Escape counts as taken, though the handler gets OnFocusLost for it and not OnKey.
  if (key.key == Key::Escape) {
    SetHolder({});
  } else {
    RunGuarded([&] { handler->OnKey(key); });
  }
  return true;
}

void KeyboardFocus::Deliver(const TypedInput& typed) {
  if (IKeyboardHandler* handler = HandlerOf(_holder)) RunGuarded([&] { handler->OnTyped(typed); });
}

}  // namespace meridian
