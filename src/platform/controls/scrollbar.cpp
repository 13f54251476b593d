/*
 * Shows the value through the handle's anchors and turns pointer positions back into values. The
 * handle starts at value * (1 - size) of the track; OnPointerDown stores the grip against that
 * start, and OnDrag solves the same formula for the value.
 */
#include "platform/controls/scrollbar.h"

#include "platform/scene/templates/schema.h"

namespace meridian {

MERIDIAN_COMPONENT(Scrollbar);

void Scrollbar::Describe(Schema<Scrollbar>& schema) {
  schema.Inherit<Selectable>();
  schema.Element();
  schema.Field("handle", &Scrollbar::_handle);
  schema.Field("vertical", &Scrollbar::_vertical);
  schema.Field("value", &Scrollbar::_value);
  schema.Field("handleSize", &Scrollbar::_handleSize);
  schema.Field("onValueChanged", &Scrollbar::OnValueChanged);
}

void Scrollbar::SetValue(float value) {
  value = Clamp01(value);
  // An unchanged value raises no event.
  if (std::exchange(_value, value) == value) return;
  ShowValue();
  OnValueChanged.Invoke(value);
}

void Scrollbar::SetHandleSize(float share) {
  _handleSize = Clamp01(share);
  ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  _grip = TrackShareAt(event) - _value * (1 - _handleSize);
  if (_grip >= 0 && _grip <= _handleSize) return;
  // A press on the bare track takes the handle by its middle: with size 0.2, pressing at 0.7 gives
  // (0.7 - 0.1) / 0.8 = 0.75.
  _grip = _handleSize / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // A handle that fills the track has nowhere to go, and the division would be by zero.
  if (!CanInteract() || _handleSize >= 1) return;
  SetValue((TrackShareAt(event) - _grip) / (1 - _handleSize));
}

void Scrollbar::Awake() {
  Selectable::Awake();
  ShowValue();
}

float Scrollbar::TrackShareAt(const PointerEvent& event) const {
  const GameObject& track = *_handle->GetParent();
  const float length = track.GetSize()[Axis()];
  return length > 0 ? (event.PositionIn(track) - track.GetRect().Min())[Axis()] / length : 0;
}

void Scrollbar::ShowValue() {
  Vec2 min = _handle->GetAnchorMin();
  Vec2 max = _handle->GetAnchorMax();
  min[Axis()] = _value * (1 - _handleSize);
  max[Axis()] = min[Axis()] + _handleSize;
  _handle->SetAnchors(min, max);
}

}  // namespace meridian
