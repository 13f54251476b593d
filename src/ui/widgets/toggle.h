#pragma once

#include <optional>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

/// An on/off switch with an index. Its looks are the objects "Background/On" and "Background/Off".
/// A screen makes a group by listening to `OnClick` and calling `ChangeView` on the others.
class Toggle : public Component, public IPointerClickHandler {
 public:
  using ToggleEvent = Event<int, bool>;

  static void Describe(Schema<Toggle>& schema);

  bool IsOnFlag() const { return _isOn.value_or(IsInitOn); }
  /// Leaves the looks alone.
  void SetOnFlag(bool isOn) { _isOn = isOn; }

  /// Without an event or a sound.
  void ChangeView(bool isSelected);
  void ClickToggle();
  void PlayClickSound();
  void OnPointerClick(const PointerEvent& event) override;

  /// The state until another is set.
  bool IsInitOn = false;
  int Index = 0;
  /// With the index and the new state.
  ToggleEvent OnClick;

 private:
  void Awake() override;
  Routine Start() override;

  std::optional<bool> _isOn;
};

}  // namespace meridian
