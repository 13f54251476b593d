/*
 * Runs one gesture at a time: a press finds its targets, moves may turn it into a drag, and the
 * end sends the closing calls. All of this shares _gesture, which is empty between presses, so a
 * move or an end without a press does nothing. Calls reach handlers through Send, which passes
 * over disabled components and does nothing for an empty object.
 */
#include "platform/input/pointer_dispatcher.h"

#include <glm/geometric.hpp>

#include "platform/input/keyboard_focus.h"

namespace meridian {
namespace {

/// How far a press may wander before it is a drag, as a share of the screen's width.
constexpr float kDragThreshold = 0.016f;

/// Calls the running handlers of `object`, which may add components meanwhile.
template <class Handler, class Call>
void ForEachHandler(const Ref<GameObject>& object, const Call& call) {
  // Going by index and reading the size on each pass keeps the loop valid when a call adds
  // components.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsActiveAndEnabled()) RunGuarded([&] { call(*handler); });
  }
}

template <class Handler>
void Send(const Ref<GameObject>& object, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
  ForEachHandler<Handler>(object, [&](Handler& handler) { (handler.*method)(event); });
}

/// The nearest object from `object` up, one of whose handlers answers true.
template <class Handler, class Ask>
Ref<GameObject> FindTaker(Ref<GameObject> object, const Ask& ask) {
  for (; object; object = object->GetParent()) {
    bool taken = false;
    // Since ask stands before the ||, each running handler of the object is asked, even after
    // another has said yes.
    ForEachHandler<Handler>(object, [&](Handler& handler) { taken = ask(handler) || taken; });
    if (taken) return object;
  }
  return {};
}

void EndFocusUnlessOn(const Ref<GameObject>& pressed) {
  KeyboardFocus& focus = KeyboardFocus::Get();
  // A press on empty space has no pressed object, so it ends the focus too.
  if (focus.GetHolder() && pressed != &focus.GetHolder()->Object()) focus.SetHolder({});
}

}  // namespace

void PointerDispatcher::Handle(const PointerInput& pointer) {
  switch (pointer.kind) {
    case PointerInput::Kind::Down:
      return Press(pointer.position);
    case PointerInput::Kind::Move:
      return Move(pointer.position);
    case PointerInput::Kind::Up:
      // The release may lie away from the last move, so a drag gets this final step before it
      // ends.
      Move(pointer.position);
      return End(false);
    case PointerInput::Kind::Cancel:
      return Cancel();
  }
}

void PointerDispatcher::TurnWheel(Vec2 position, Vec2 notches) {
  const PointerEvent event{position, notches, position, HitTest(position)};
  // The search is itself the delivery: OnWheel acts and answers, and the climb stops at the first
  // object that took the turn.
  FindTaker<IWheelHandler>(event.hit, [&](auto& handler) { return handler.OnWheel(event); });
}

void PointerDispatcher::Cancel() { End(true); }

void PointerDispatcher::Press(Vec2 position) {
  Cancel();
  const PointerEvent event{position, {}, position, HitTest(position)};
  const Gesture gesture{event, FindPressTarget(event.hit), {}, FindColliderAt(position)};
  // The calls below use the local copy, because a handler may end the gesture that is stored here.
  _gesture = gesture;

  EndFocusUnlessOn(gesture.pressed);
  for (Ref<GameObject> object = event.hit; object; object = object->GetParent()) {
    Send(object, &IDragHandler::OnPotentialDrag, event);
  }
  Send(gesture.pressed, &IPointerPressHandler::OnPointerDown, event);
  if (gesture.collider) gesture.collider->OnPress.Invoke(event);
}

void PointerDispatcher::Move(Vec2 position) {
  if (!_gesture || position == _gesture->event.position) return;
  PointerEvent& event = _gesture->event;
  // The exchange stores the new position and yields the old one: from (10, 5) to (13, 9) the delta
  // is (3, 4).
  event.delta = position - std::exchange(event.position, position);

  const float threshold = kDragThreshold * Engine::Get().GetScreenSize().x;
  // On a screen 1000 pixels wide the limit is about 16 pixels. The flag stays set when the pointer
  // comes back.
  if (glm::distance(position, event.pressPosition) > threshold) _gesture->leftPressPoint = true;
  // While no handler wants the drag, each further move asks again, with the direction measured
  // from the press point.
  if (_gesture->leftPressPoint && !_gesture->dragged) TryBeginDrag();
  Send(_gesture->dragged, &IDragHandler::OnDrag, event);
}

void PointerDispatcher::TryBeginDrag() {
  const PointerEvent& event = _gesture->event;
  const Vec2 direction = event.position - event.pressPosition;
  _gesture->dragged = FindTaker<IDragHandler>(
      event.hit, [&](const auto& handler) { return handler.WantsDrag(direction); });
  if (!_gesture->dragged) return;

  // An object that takes both the press and the drag keeps its press, and gets OnPointerUp at the
  // end.
  if (_gesture->pressed != _gesture->dragged) {
    PointerEvent cancellation = event;
    cancellation.cancelled = true;
    // Emptying pressed means that End sends this object neither a second OnPointerUp nor a click.
    Send(std::exchange(_gesture->pressed, {}), &IPointerPressHandler::OnPointerUp, cancellation);
  }
  Send(_gesture->dragged, &IDragHandler::OnBeginDrag, event);
}

void PointerDispatcher::End(bool cancelled) {
  if (!_gesture) return;
  // The gesture is taken out before any handler runs, so a Cancel from inside one finds nothing to
  // end and the closing calls are not repeated.
  Gesture gesture = *std::exchange(_gesture, std::nullopt);
  PointerEvent& event = gesture.event;
  event.cancelled = cancelled;

  // A press that stayed put counts even if its button has shrunk away from under it.
  const bool clicks =
      !cancelled && !gesture.dragged &&
      (!gesture.leftPressPoint || FindPressTarget(HitTest(event.position)) == gesture.pressed);
  Send(gesture.pressed, &IPointerPressHandler::OnPointerUp, event);
  if (clicks) Send(gesture.pressed, &IPointerClickHandler::OnPointerClick, event);
  Send(gesture.dragged, &IDragHandler::OnEndDrag, event);
  // The collider hears of a release after a drag as well, but not of a cancelled press.
  if (gesture.collider && !cancelled) gesture.collider->OnRelease.Invoke(event);
}

}  // namespace meridian
