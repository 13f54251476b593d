#pragma once

#include "platform/scene/templates/schema.h"

namespace meridian {

/// Gives the text on its object the display font, a standard colour and an optional shadow.
class CommonTextSetting : public Component {
 public:
  enum class TextColorType {
    TextNomalLight,
    TextNomalDark,
    TextAccentLight,
    TextAccentDark,
    TextAccentDark2,
    TabTextNomalOn,
    TabTextNomalOff,
    TextStoryColor,
  };
  enum class TextShadowColorType { TextBlackShadowColor, TextWhiteShadowColor };

  static void Describe(Schema<CommonTextSetting>& schema);
  static Color GetColorFromEnum(TextColorType type);
  static Color GetShadowColorFromEnum(TextShadowColorType type);

  /// Applies the fields below.
  void TextSetting();

  TextColorType TextColor = TextColorType::TextNomalLight;
  bool AvailableShadow = false;
  TextShadowColorType TextShadowColor = TextShadowColorType::TextBlackShadowColor;

 private:
  Routine Start() override;
};

EnumNames<CommonTextSetting::TextColorType> NamesOf(CommonTextSetting::TextColorType);
EnumNames<CommonTextSetting::TextShadowColorType> NamesOf(CommonTextSetting::TextShadowColorType);

}  // namespace meridian
