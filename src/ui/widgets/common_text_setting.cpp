/*
 * Maps the colour enumerations to theme colours through two tables and applies the chosen ones to
 * a text. The same tables supply the names for NamesOf, so one row serves both lookups.
 * TextSetting runs once from Start, and must be called again for a later change of a field to
 * show.
 */
#include "ui/widgets/common_text_setting.h"

#include <span>

#include "platform/text/text.h"

namespace meridian {
namespace {

struct Swatch {
  std::string_view name;
  std::string_view themeColor;
};

// Both in the order of their enumeration.
constexpr Swatch kTextColors[] = {
    {"TextNomalLight", "light"},         {"TextNomalDark", "ink"},
    {"TextAccentLight", "accent-light"}, {"TextAccentDark", "accent"},
    {"TextAccentDark2", "violet"},       {"TabTextNomalOn", "tab-on"},
    {"TabTextNomalOff", "tab-off"},      {"TextStoryColor", "story"},
};
constexpr Swatch kShadowColors[] = {
    {"TextBlackShadowColor", "shadow"},
    {"TextWhiteShadowColor", "shadow-light"},
};

constexpr Vec2 kShadowDistance{-1, 1};

// The enumerator's number is the row: TabTextNomalOn is 5, which gives "tab-on". A number past the
// table gives white, and so does a negative one, which becomes huge as size_t.
Color ColorAt(std::span<const Swatch> swatches, size_t index) {
  return index < swatches.size() ? FindThemeColor(swatches[index].themeColor).value()
                                 : Color::White();
}

template <class Enum>
EnumNames<Enum> NamesIn(std::span<const Swatch> swatches) {
  EnumNames<Enum> names;
  // The size is taken before the row is added, so the first row gets 0 and each value matches its
  // row.
  for (const Swatch& swatch : swatches) names.emplace_back(swatch.name, Enum(names.size()));
  return names;
}

}  // namespace

MERIDIAN_COMPONENT(CommonTextSetting);

EnumNames<CommonTextSetting::TextColorType> NamesOf(CommonTextSetting::TextColorType) {
  return NamesIn<CommonTextSetting::TextColorType>(kTextColors);
}

EnumNames<CommonTextSetting::TextShadowColorType> NamesOf(CommonTextSetting::TextShadowColorType) {
  return NamesIn<CommonTextSetting::TextShadowColorType>(kShadowColors);
}

void CommonTextSetting::Describe(Schema<CommonTextSetting>& schema) {
  schema.Field("TextColor", &CommonTextSetting::TextColor);
  schema.Field("AvailableShadow", &CommonTextSetting::AvailableShadow);
  schema.Field("TextShadowColor", &CommonTextSetting::TextShadowColor);
}

Color CommonTextSetting::GetColorFromEnum(TextColorType type) {
  return ColorAt(kTextColors, static_cast<size_t>(type));
}

Color CommonTextSetting::GetShadowColorFromEnum(TextShadowColorType type) {
  return ColorAt(kShadowColors, static_cast<size_t>(type));
}

Routine CommonTextSetting::Start() {
  TextSetting();
  co_return;
}

void CommonTextSetting::TextSetting() {
  const Ref<Text> text = GetComponent<Text>();
  if (!text) return;
  text->SetColor(GetColorFromEnum(TextColor));
  text->SetFont(FontFamily::Serif);
  text->SetBold(true);
  // With the shadow off, its colour is made clear rather than left alone, so a shadow applied
  // earlier disappears.
  text->SetShadowColor(AvailableShadow ? GetShadowColorFromEnum(TextShadowColor) : Color::Clear());
  text->SetShadowOffset(kShadowDistance);
}

}  // namespace meridian
