#pragma once

#include "platform/controls/selectable.h"

namespace meridian {

/// A value between two limits, from left to right. The fill and the handle each move within their
/// parent. Without a handle it is a gauge, which takes no input.
class Slider : public Selectable, public IDragHandler {
 public:
  static void Describe(Schema<Slider>& schema);

  float GetValue() const { return _value; }
  /// Clamped to the range.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  /// 0 at the least value, 1 at the greatest.
  float GetNormalizedValue() const;
  void SetNormalizedValue(float share) { SetValue(Lerp(_min, _max, share)); }

  float GetMinValue() const { return _min; }
  float GetMaxValue() const { return _max; }
  void SetRange(float min, float max);
  void SetWholeNumbers(bool wholeNumbers);
  bool IsGauge() const { return !_handle; }

  void OnPointerDown(const PointerEvent& event) override;
  bool WantsDrag(Vec2 direction) const override;
  void OnDrag(const PointerEvent& event) override;

  Event<float> OnValueChanged;

 protected:
  void Awake() override;

 private:
  void Set(float value, bool notify);
  void ShowValue();

  Ref<GameObject> _fill;
  Ref<GameObject> _handle;
  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
};

}  // namespace meridian
