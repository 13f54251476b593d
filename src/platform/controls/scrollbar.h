#pragma once

#include "platform/controls/selectable.h"

namespace meridian {

/// A handle that slides within its parent. The value is 0 at the bottom or the left.
class Scrollbar : public Selectable, public IDragHandler {
 public:
  static void Describe(Schema<Scrollbar>& schema);

  float GetValue() const { return _value; }
  /// Clamped to 0 to 1.
  void SetValue(float value);
  /// The handle's share of the track.
  float GetHandleSize() const { return _handleSize; }
  void SetHandleSize(float share);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Event<float> OnValueChanged;

 protected:
  void Awake() override;

 private:
  int Axis() const { return _vertical ? 1 : 0; }
  float TrackShareAt(const PointerEvent& event) const;
  void ShowValue();

  Ref<GameObject> _handle;
  float _value = 0;
  float _handleSize = 0.2f;
  /// Where the handle is held, from its start, as a share of the track.
  float _grip = 0;
  bool _vertical = true;
};

}  // namespace meridian
