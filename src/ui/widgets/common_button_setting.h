#pragma once

#include <string_view>

#include "platform/scene/templates/schema.h"

namespace meridian {

class Badge;
class Button;
class Image;
class Text;

/// Beside a button: its click sound, its colours, its badge and a guard against double taps.
class CommonButtonSetting : public Component {
 public:
  enum class ButtonTransitionColorType { Dark, Light };
  /// In milliseconds.
  enum class ButtonTimeSpan {
    Default = 1000,
    ThreeSeconds = 3000,
    None = 0,
    TwentyMilliseconds = 20,
    FiftyMilliseconds = 50
  };

  static void Describe(Schema<CommonButtonSetting>& schema);
  static std::string_view GetButtonPressedColor(ButtonTransitionColorType type);
  static std::string_view GetButtonDisabledColor(ButtonTransitionColorType type);

  void OnClickLocal();
  void PlaySE();
  bool HasBadge() const { return Object().Find("Badge") != nullptr; }
  /// Gives the button's own image the look of `background`.
  void SetImage(const Image& background);
  void SetIsPositive(bool isPositive) { IsPositive = isPositive; }
  void SetIsPlaySound(bool isPlaySound) { IsPlaySound = isPlaySound; }
  /// The label's colour while the button can be tapped.
  void SetDefaultTextColor(Color color) { _defaultTextColor = color; }

  Ref<meridian::Button> Button;
  Ref<meridian::Badge> Badge;
  Ref<Text> ButtonText;
  bool IsPositive = true;
  bool IsPlaySound = true;
  /// Unlike the button's own event, raised at most once in the click interval.
  Event<> OnClick;

 private:
  void Awake() override;
  Routine Start() override;
  void Update() override;
  /// It follows its button, which changes only in a frame that changes the picture.
  bool CanRest() override { return true; }
  void OnButtonClicked();

  bool _initVisibilityBadge = false;
  ButtonTransitionColorType _colorType = ButtonTransitionColorType::Dark;
  Color _normalColor;
  Color _defaultTextColor;
  ButtonTimeSpan _timeSpan = ButtonTimeSpan::Default;
  double _nextClickAt = 0;
};

inline EnumNames<CommonButtonSetting::ButtonTransitionColorType> NamesOf(
    CommonButtonSetting::ButtonTransitionColorType) {
  using enum CommonButtonSetting::ButtonTransitionColorType;
  return {{"Dark", Dark}, {"Light", Light}};
}

inline EnumNames<CommonButtonSetting::ButtonTimeSpan> NamesOf(CommonButtonSetting::ButtonTimeSpan) {
  using enum CommonButtonSetting::ButtonTimeSpan;
  return {{"Default", Default},
          {"ThreeSeconds", ThreeSeconds},
          {"None", None},
          {"TwentyMilliseconds", TwentyMilliseconds},
          {"FiftyMilliseconds", FiftyMilliseconds}};
}

}  // namespace meridian
