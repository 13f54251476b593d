/*
 * Declares the button to templates, with `onClick` as a field, and sounds a click before its
 * listeners run.
 */
#include "platform/controls/button.h"

#include "platform/scene/templates/schema.h"

namespace meridian {

MERIDIAN_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema) {
  schema.Inherit<Selectable>();
  schema.Element();
  schema.Field("onClick", &Button::OnClick);
}

void Button::Click() {
  if (!CanInteract()) return;
  PlaySound();
  OnClick.Invoke();
}

}  // namespace meridian
