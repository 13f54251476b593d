#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <variant>

#include "platform/scene/engine.h"

namespace meridian {

/// `Escape` is the phone's back key. The last four stand for their Ctrl shortcuts.
enum class Key {
  Escape,
  Space,
  Enter,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  SelectAll,
  Copy,
  Cut,
  Paste,
};

/// The mouse's main button or the first finger. Points are screen pixels, y up.
struct PointerInput {
  enum class Kind { Down, Move, Up, Cancel } kind;
  Vec2 position;
};

struct WheelInput {
  /// Positive y scrolls toward the top, positive x toward the right.
  Vec2 notches;
};

struct KeyInput {
  Key key;
  bool shift = false;
  bool repeat = false;
};

struct TypedInput {
  std::string text;
  /// Still being composed by an input method: it replaces the previous composition.
  bool composing = false;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TypedInput>;

/// What the player does, as the devices report it. Polling here ignores the input lock and
/// whatever lies under the pointer; controls use the handlers of pointer_handlers.h instead.
class Input : public Tracked {
 public:
  Input();
  static Input& Get() { return Service<Input>(); }

  static Vec2 GetPointerPosition() { return Get()._position; }
  static bool IsPointerHeld() { return Get()._held; }
  /// These three hold for one frame. A press and its release never share a frame.
  static bool WasPointerPressed() { return Get()._pressed; }
  static bool WasPointerReleased() { return Get()._released; }
  static bool WasKeyPressed(Key key) { return Get()._keys[static_cast<size_t>(key)]; }

  /// Queues an event for the coming frames.
  void Feed(InputEvent event) { _queue.push_back(std::move(event)); }
  bool HasQueuedEvents() const { return !_queue.empty(); }

  bool HasFocus() const { return _focused; }
  void SetFocus(bool focused);
  Event<bool> OnFocusChanged;
  /// Paused means sent to the background: on a desktop, minimised.
  bool IsPaused() const { return _paused; }
  void SetPaused(bool paused);
  Event<bool> OnPauseChanged;
  Event<> OnLowMemory;

 private:
  void BeginFrame();
  void Handle(const PointerInput& pointer);
  void Handle(const WheelInput& wheel);
  void Handle(const KeyInput& key);
  void Handle(const TypedInput& typed);

  std::deque<InputEvent> _queue;
  Vec2 _position{};
  std::bitset<static_cast<size_t>(Key::Paste) + 1> _keys;
  bool _held = false;
  bool _pressed = false;
  bool _released = false;
  bool _focused = true;
  bool _paused = false;
};

}  // namespace meridian
