/*
 * Switches two looks on and off with a flag and, within a group, keeps the other toggles off.
 * Clicks and setters go through `ToggleButton::Set`, which asks the group for its members and
 * turns the others off before it raises its own event. Toggles join a group's list when they are
 * enabled, given the group or turned on; `GetGroup` decides whether they still belong to it.
 */
#include "platform/controls/toggle_button.h"

#include "platform/scene/templates/schema.h"

namespace meridian {

MERIDIAN_COMPONENT(ToggleButton);
MERIDIAN_COMPONENT(ToggleGroup);

void ToggleButton::Describe(Schema<ToggleButton>& schema) {
  schema.Inherit<Selectable>();
  schema.Element();
  schema.Field("isOn", &ToggleButton::_isOn);
  schema.Optional("onLook", &ToggleButton::_onLook);
  schema.Optional("offLook", &ToggleButton::_offLook);
  schema.Optional("group", &ToggleButton::_group);
  schema.Field("onValueChanged", &ToggleButton::OnValueChanged);
}

Ref<ToggleGroup> ToggleButton::GetGroup() const {
  return _group ? _group : Object().GetComponentInParent<ToggleGroup>();
}

void ToggleButton::SetGroup(Ref<ToggleGroup> group) {
  _group = std::move(group);
  if (_group) _group->Add(*this);
}

void ToggleButton::OnPointerClick(const PointerEvent&) {
  if (!CanInteract()) return;
  PlaySound();
  const Ref<ToggleGroup> group = GetGroup();
  // In a group that does not allow switching off, a click on the toggle that is on only plays the
  // sound.
  if (!_isOn || !group || group->AllowSwitchOff) SetOn(!_isOn);
}

void ToggleButton::OnEnable() {
  Selectable::OnEnable();
  if (const Ref<ToggleGroup> group = GetGroup()) group->Add(*this);
  ShowValue();
}

void ToggleButton::Set(bool on, bool notify) {
  // An unchanged toggle stops here, so members that are already off raise no event.
  if (std::exchange(_isOn, on) == on) return;
  ShowValue();
  if (const Ref<ToggleGroup> group = GetGroup(); group && on) {
    group->Add(*this);
    // `_isOn` is already set, and turning a member off skips this branch, so the calls do not go
    // back and forth.
    for (const Ref<ToggleButton>& other : group->GetToggles()) {
      if (other != this) other->Set(false, notify);
    }
  }
  if (notify) OnValueChanged.Invoke(on);
}

void ToggleButton::ShowValue() {
  if (_onLook) _onLook->SetActive(_isOn);
  if (_offLook) _offLook->SetActive(!_isOn);
}

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) {
  schema.Field("allowSwitchOff", &ToggleGroup::AllowSwitchOff);
}

Ref<ToggleButton> ToggleGroup::GetActiveToggle() const {
  for (const Ref<ToggleButton>& toggle : GetToggles()) {
    if (toggle->IsOn()) return toggle;
  }
  return {};
}

void ToggleGroup::SetAllTogglesOff() {
  // Applies even where `AllowSwitchOff` is false, which limits clicks only.
  for (const Ref<ToggleButton>& toggle : GetToggles()) toggle->SetOn(false);
}

void ToggleGroup::Add(ToggleButton& toggle) {
  // Drops dead entries and the toggle's own earlier one, so it is listed once, now at the end.
  std::erase_if(_toggles, [&](const auto& member) { return !member || member == &toggle; });
  _toggles.emplace_back(toggle);
}

std::vector<Ref<ToggleButton>> ToggleGroup::GetToggles() const {
  std::vector<Ref<ToggleButton>> toggles = _toggles;
  // `SetGroup` does not remove a toggle from its former group's list, so those that now belong
  // elsewhere are left out here.
  std::erase_if(toggles, [&](const auto& toggle) { return !toggle || toggle->GetGroup() != this; });
  return toggles;
}

}  // namespace meridian
