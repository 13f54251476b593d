#pragma once

#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace meridian {

/// A component that can be typed into.
class IKeyboardHandler {
 public:
  virtual void OnKey(const KeyInput& key) = 0;
  virtual void OnTyped(const TypedInput& typed) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~IKeyboardHandler() = default;
};

/// Who receives typing. A press elsewhere or Escape ends the focus.
class KeyboardFocus {
 public:
  static KeyboardFocus& Get() { return Service<KeyboardFocus>(); }

  const Ref<Component>& GetHolder() const { return _holder; }
  /// `holder` is an `IKeyboardHandler`, or empty.
  void SetHolder(Ref<Component> holder);

  /// True when a holder took the key, which polling then does not see.
  bool Deliver(const KeyInput& key);
  void Deliver(const TypedInput& typed);

  /// In screen pixels: where an input method should show its candidates.
  Vec2 CaretPoint{};

 private:
  Ref<Component> _holder;
};

}  // namespace meridian
