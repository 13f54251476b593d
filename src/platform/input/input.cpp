#include "platform/input/input.h"

#include "platform/input/event_system.h"
#include "platform/input/keyboard_focus.h"
#include "platform/input/pointer_dispatcher.h"

namespace meridian {
namespace {

const LaunchHook kListen(LaunchHook::When::EngineCreated, [] { Input::Get(); });

}  // namespace

Input::Input() { Engine::Get().On(Phase::Input).AddListener(this, &Input::BeginFrame); }

void Input::SetFocus(bool focused) {
  if (std::exchange(_focused, focused) != focused) OnFocusChanged.Invoke(focused);
}

void Input::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) != paused) OnPauseChanged.Invoke(paused);
}

void Input::BeginFrame() {
  _pressed = _released = false;
  _keys.reset();
  if (EventSystem::IsLocked()) Service<PointerDispatcher>().Cancel();

  // What follows a press or a release waits for the next frame, so that polling misses neither and
  // a second tap meets the screen that the first one left.
  while (!_queue.empty() && !_pressed && !_released) {
    const InputEvent event = std::move(_queue.front());
    _queue.pop_front();
    std::visit([this](const auto& input) { Handle(input); }, event);
  }
  // No new event may come to end a rest, so the frame for what waits must come by itself.
  if (!_queue.empty()) Engine::KeepAwake();
}

void Input::Handle(const PointerInput& pointer) {
  using Kind = PointerInput::Kind;
  _position = pointer.position;
  if (pointer.kind != Kind::Move) {
    const bool down = pointer.kind == Kind::Down;
    if (down == _held) return;
    _held = _pressed = down;
    _released = !down;
  }
  if (!EventSystem::IsLocked()) Service<PointerDispatcher>().Handle(pointer);
}

void Input::Handle(const WheelInput& wheel) {
  if (!EventSystem::IsLocked()) Service<PointerDispatcher>().TurnWheel(_position, wheel.notches);
}

void Input::Handle(const KeyInput& key) {
  const bool taken = !EventSystem::IsLocked() && KeyboardFocus::Get().Deliver(key);
  if (!taken && !key.repeat) _keys.set(static_cast<size_t>(key.key));
}

void Input::Handle(const TypedInput& typed) {
  if (!EventSystem::IsLocked()) KeyboardFocus::Get().Deliver(typed);
}

}  // namespace meridian
