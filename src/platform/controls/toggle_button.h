#pragma once

#include <vector>

#include "platform/controls/selectable.h"

namespace meridian {

class ToggleGroup;

/// A check box, or in a `ToggleGroup` a radio button.
class ToggleButton : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(Schema<ToggleButton>& schema);

  bool IsOn() const { return _isOn; }
  /// Turning it on turns the others of its group off.
  void SetOn(bool on) { Set(on, true); }
  void SetOnWithoutNotify(bool on) { Set(on, false); }

  /// The one that was set, or else the nearest among the ancestors.
  Ref<ToggleGroup> GetGroup() const;
  void SetGroup(Ref<ToggleGroup> group);

  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> OnValueChanged;

 protected:
  void OnEnable() override;

 private:
  void Set(bool on, bool notify);
  void ShowValue();

  Ref<GameObject> _onLook;
  Ref<GameObject> _offLook;
  Ref<ToggleGroup> _group;
  bool _isOn = false;
};

/// At most one of its toggles is on.
class ToggleGroup : public Component {
 public:
  static void Describe(Schema<ToggleGroup>& schema);

  /// Whether a click on the toggle that is on turns it off.
  bool AllowSwitchOff = false;

  /// Empty when all are off.
  Ref<ToggleButton> GetActiveToggle() const;
  void SetAllTogglesOff();

 private:
  friend class ToggleButton;

  void Add(ToggleButton& toggle);
  std::vector<Ref<ToggleButton>> GetToggles() const;

  std::vector<Ref<ToggleButton>> _toggles;
};

}  // namespace meridian
