/*
 * Names the trigger's six events for templates and lets their listeners decide whether it takes a
 * drag.
 */
#include "platform/input/event_trigger.h"

#include "platform/scene/templates/schema.h"

namespace meridian {

MERIDIAN_COMPONENT(EventTrigger);

void EventTrigger::Describe(Schema<EventTrigger>& schema) {
  schema.Field("onPointerDown", &EventTrigger::PointerDown);
  schema.Field("onPointerUp", &EventTrigger::PointerUp);
  schema.Field("onClick", &EventTrigger::Click);
  schema.Field("onBeginDrag", &EventTrigger::BeginDrag);
  schema.Field("onDrag", &EventTrigger::Drag);
  schema.Field("onEndDrag", &EventTrigger::EndDrag);
}

// Asked as a drag is about to begin, so a listener added after the press still counts.
bool EventTrigger::WantsDrag(Vec2) const {
  return BeginDrag.HasListeners() || Drag.HasListeners() || EndDrag.HasListeners();
}

}  // namespace meridian
