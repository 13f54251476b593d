/*
 * Flips an on/off state on a click, shows the matching child object and tells listeners. Awake
 * hooks ClickToggle to the button on "Background", or else to one on the toggle itself; with no
 * button on its own object, OnPointerClick does the flip.
 */
#include "ui/widgets/toggle.h"

#include "platform/controls/button.h"
#include "sound/sound_manager.h"
#include "ui/widgets/common_button_setting.h"

namespace meridian {

MERIDIAN_COMPONENT(Toggle);

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Element();
  schema.Field("IsInitOn", &Toggle::IsInitOn);
  schema.Field("Index", &Toggle::Index);
  schema.Field("OnClick", &Toggle::OnClick);
  schema.Handler("ChangeView", &Toggle::ChangeView);
  schema.Handler("ClickToggle", &Toggle::ClickToggle);
}

void Toggle::Awake() {
  EnsureHitArea(Object());
  const Ref<GameObject> background = Object().Find("Background");
  if (const Ref<Button> button = background ? background->GetComponent<Button>() : nullptr) {
    button->OnClick.AddListener(this, &Toggle::ClickToggle);
    if (!background->GetComponent<CommonButtonSetting>()) {
      button->OnClick.AddListener(this, &Toggle::PlayClickSound);
    }
  } else if (const Ref<Button> own = GetComponent<Button>()) {
    // No sound listener is added here, since OnPointerClick on this same object plays it.
    own->OnClick.AddListener(this, &Toggle::ClickToggle);
  }
}

Routine Toggle::Start() {
  // A state set before Start wins over IsInitOn.
  if (!_isOn && IsInitOn) ChangeView(true);
  co_return;
}

void Toggle::ChangeView(bool isSelected) {
  _isOn = isSelected;
  Object().Find("Background/Off")->SetActive(!isSelected);
  Object().Find("Background/On")->SetActive(isSelected);
}

void Toggle::ClickToggle() {
  // The flip comes first, so listeners get the new state: untouched with IsInitOn true, the first
  // click reports false.
  ChangeView(!IsOnFlag());
  OnClick.Invoke(Index, IsOnFlag());
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // A button on the same object hears this tap too, and a second flip would undo its one.
  if (!GetComponent<Button>()) ClickToggle();
  PlayClickSound();
}

void Toggle::PlayClickSound() { SoundManager::PlayButtonSE(true); }

}  // namespace meridian
