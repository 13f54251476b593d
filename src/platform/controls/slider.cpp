/*
 * Keeps a number within its limits and moves a fill and a handle to match. A press or drag becomes
 * a share of the track's width, which `SetNormalizedValue` turns into a value. The setters all end
 * in `Set`, which rounds, clamps, stores, shows and notifies in that order.
 */
#include "platform/controls/slider.h"

#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

MERIDIAN_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema) {
  schema.Inherit<Selectable>();
  schema.Element();
  schema.Optional("fillRect", &Slider::_fill);
  schema.Optional("handle", &Slider::_handle);
  schema.Field("min", &Slider::_min);
  schema.Field("max", &Slider::_max);
  schema.Field("value", &Slider::_value);
  schema.Field("wholeNumbers", &Slider::_wholeNumbers);
  schema.Field("onValueChanged", &Slider::OnValueChanged);
}

float Slider::GetNormalizedValue() const {
  return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  // Brings the old value into the new limits: 8 in a range cut to 0 to 5 becomes 5, and listeners
  // hear of it.
  SetValue(_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  _wholeNumbers = wholeNumbers;
  SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

bool Slider::WantsDrag(Vec2) const { return CanInteract(); }

void Slider::OnDrag(const PointerEvent& event) {
  if (!CanInteract() || IsGauge()) return;
  const GameObject& track = *_handle->GetParent();
  const Rect& rect = track.GetRect();
  // On a track from -100 to 100, a pointer at 50 gives (50 + 100) / 200 = 0.75.
  if (rect.width > 0) SetNormalizedValue((event.PositionIn(track).x - rect.x) / rect.width);
}

void Slider::Awake() {
  SetValueWithoutNotify(_value);
  if (IsGauge()) {
    SetEnabled(false);  // Presses then pass on to the row or button around it.
  } else {
    Selectable::Awake();
  }
}

void Slider::Set(float value, bool notify) {
  if (std::isnan(value)) value = _min;
  if (_wholeNumbers) value = std::round(value);
  // Clamping comes after rounding, so with a greatest value of 2.5 even a slider of whole numbers
  // can stand at 2.5.
  value = std::max(_min, std::min(value, _max));
  const bool changed = std::exchange(_value, value) != value;
  // Drawn even when the value is unchanged, since `SetRange` may have altered its share.
  ShowValue();
  if (changed && notify) OnValueChanged.Invoke(value);
}

void Slider::ShowValue() {
  const float share = GetNormalizedValue();
  if (_handle) {
    _handle->SetAnchors({share, _handle->GetAnchorMin().y}, {share, _handle->GetAnchorMax().y});
  }
  if (!_fill) return;
  const Ref<Image> image = _fill->GetComponent<Image>();
  if (image && image->GetType() == ImageType::Filled) return image->SetFillAmount(share);
  _fill->SetAnchors({0, _fill->GetAnchorMin().y}, {share, _fill->GetAnchorMax().y});
}

}  // namespace meridian
