#pragma once

#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"

namespace meridian {

/// Turns the pointer events of its object into events that code and templates can listen to. It
/// takes drags from an enclosing scroll view only when one of the drag events has a listener.
class EventTrigger : public Component,
                     public IPointerPressHandler,
                     public IPointerClickHandler,
                     public IDragHandler {
 public:
  static void Describe(Schema<EventTrigger>& schema);

  Event<const PointerEvent&> PointerDown;
  Event<const PointerEvent&> PointerUp;
  Event<const PointerEvent&> Click;
  Event<const PointerEvent&> BeginDrag;
  Event<const PointerEvent&> Drag;
  Event<const PointerEvent&> EndDrag;

 private:
  void Awake() override { EnsureHitArea(Object()); }
  void OnPointerDown(const PointerEvent& event) override { PointerDown.Invoke(event); }
  void OnPointerUp(const PointerEvent& event) override { PointerUp.Invoke(event); }
  void OnPointerClick(const PointerEvent& event) override { Click.Invoke(event); }
  bool WantsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override { BeginDrag.Invoke(event); }
  void OnDrag(const PointerEvent& event) override { Drag.Invoke(event); }
  void OnEndDrag(const PointerEvent& event) override { EndDrag.Invoke(event); }
};

}  // namespace meridian
