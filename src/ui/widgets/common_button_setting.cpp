/*
 * Adds timing, sound and label colouring to a button. Awake finds the button and sets the badge,
 * Start listens to the button and sets its colours, and Update keeps the label in step with
 * whether it can be pressed. A tap goes through OnButtonClicked, which drops taps that come too
 * soon, to OnClickLocal, which plays the sound and raises OnClick.
 */
#include "ui/widgets/common_button_setting.h"

#include "platform/controls/button.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"
#include "sound/sound_manager.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/common_text_setting.h"
#include "ui/widgets/image_look.h"

namespace meridian {

MERIDIAN_COMPONENT(CommonButtonSetting);

void CommonButtonSetting::Describe(Schema<CommonButtonSetting>& schema) {
  schema.Optional("Badge", &CommonButtonSetting::Badge);
  schema.Optional("ButtonText", &CommonButtonSetting::ButtonText);
  schema.Field("IsPositive", &CommonButtonSetting::IsPositive);
  schema.Field("IsPlaySound", &CommonButtonSetting::IsPlaySound);
  schema.Field("initVisibilityBadge", &CommonButtonSetting::_initVisibilityBadge);
  schema.Field("_colorType", &CommonButtonSetting::_colorType);
  schema.Field("_normalColor", &CommonButtonSetting::_normalColor);
  schema.Field("_defaultTextColor", &CommonButtonSetting::_defaultTextColor);
  schema.Field("_timeSpan", &CommonButtonSetting::_timeSpan);
  schema.Field("OnClick", &CommonButtonSetting::OnClick);
  schema.Handler("OnClickLocal", &CommonButtonSetting::OnClickLocal);
  schema.Handler("PlaySE", &CommonButtonSetting::PlaySE);
}

// Both types share one pressed colour; only the disabled colour depends on the type.
std::string_view CommonButtonSetting::GetButtonPressedColor(ButtonTransitionColorType) {
  return "#c7c7c7ff";
}

std::string_view CommonButtonSetting::GetButtonDisabledColor(ButtonTransitionColorType type) {
  return type == ButtonTransitionColorType::Light ? "#ffffff80" : "#9e9e9eff";
}

void CommonButtonSetting::Awake() {
  Button = GetComponent<meridian::Button>();
  // Not at the start, which comes after a new row has been given its badge.
  if (Badge && HasBadge()) Badge->SetVisibility(_initVisibilityBadge);
}

Routine CommonButtonSetting::Start() {
  if (!Button) co_return;
  Button->OnClick.AddListener(this, &CommonButtonSetting::OnButtonClicked);
  Button->SetColors({.normal = _normalColor,
                     .pressed = *ParseColor(GetButtonPressedColor(_colorType)),
                     .disabled = *ParseColor(GetButtonDisabledColor(_colorType))});

  const Ref<GameObject> label = Object().Find("ButtonText");
  // An assigned ButtonText wins over the child found by name.
  if (!ButtonText && label) ButtonText = label->GetComponent<Text>();
  if (!ButtonText) co_return;
  if (const Ref<CommonTextSetting> setting = ButtonText->GetComponent<CommonTextSetting>()) {
    // The setting's colour replaces the one from the field or from an earlier SetDefaultTextColor;
    // a later call holds.
    _defaultTextColor = CommonTextSetting::GetColorFromEnum(setting->TextColor);
  }
}

void CommonButtonSetting::Update() {
  if (!Button || !ButtonText) return;
  // Written on every update, so a colour set directly on the text does not last; use
  // SetDefaultTextColor.
  if (Button->IsInteractable()) return ButtonText->SetColor(_defaultTextColor);
  ButtonText->SetColor(Button->GetColors().disabled);
  // A light label lies on a dark face, where the button's own tint on top would make it vanish.
  if (_defaultTextColor.g > 0.5f) ButtonText->SetTint(Color::White());
}

void CommonButtonSetting::OnButtonClicked() {
  if (!Time::HasReached(_nextClickAt)) return;
  // The span is in milliseconds and the clock in seconds: ThreeSeconds gives 3000 / 1000.0 = 3.0.
  // None adds no wait.
  _nextClickAt = Time::Now() + static_cast<int>(_timeSpan) / 1000.0;
  OnClickLocal();
}

// Does not check the interval itself, so a direct call goes through even just after a tap.
void CommonButtonSetting::OnClickLocal() {
  PlaySE();
  OnClick.Invoke();
}

void CommonButtonSetting::PlaySE() {
  if (IsPlaySound) SoundManager::PlayButtonSE(IsPositive);
}

void CommonButtonSetting::SetImage(const Image& background) {
  CopyLook(background, *GetComponent<Image>());
}

}  // namespace meridian
