/*
 * Turns the flat keys of a scene's dictionary into its animations, pop-ups, screen effect and
 * window shake. Animations and pop-ups share one reader, which asks the part's CreateOne for each
 * numbered channel. A channel can yield nothing, an entry without an effect, which is the order to
 * stop or remove, or an entry with one.
 */
#include "story/content/scene/effect_parts.h"

#include <map>

namespace meridian::story::scenes {
namespace {

const std::map<std::string, ScreenEffect::FilterType> FilterTypes = {
    {"kuro", ScreenEffect::FilterType::Darkness},
    {"shiro", ScreenEffect::FilterType::Whiteness},
};

const std::map<std::string, ScreenEffect::ChangeColorType> ChangeColorTypes = {
    {"mono", ScreenEffect::ChangeColorType::Monochrome},
    {"sepia", ScreenEffect::ChangeColorType::Sepia},
};

// Channels are numbered from 1, and one that yields nothing is skipped, so a place in the result
// is not a channel number. If only ss_2_effect_cd is filled, the result has one entry, and its Id
// is 2.
template <class Part>
std::vector<Part> ReadChannels(const JsonObject& scene, int count) {
  std::vector<Part> parts;
  for (int id = 1; id <= count; ++id) {
    if (auto part = Part::CreateOne(id, scene)) parts.push_back(std::move(*part));
  }
  return parts;
}

}  // namespace

std::vector<AnimationEffect> AnimationEffect::Create(const JsonObject& scene) {
  return ReadChannels<AnimationEffect>(scene, MaxAnimations);
}

Option<AnimationEffect> AnimationEffect::CreateOne(int id, const JsonObject& scene) {
  const std::string prefix = "ss_" + std::to_string(id);
  const std::string code = scene.GetAsString(prefix + "_effect_cd");
  if (code.empty()) return {};
  // The entry keeps its Id but has no Effect, which tells it apart from a channel that the scene
  // does not mention.
  if (code == ExitEffectId) return AnimationEffect{.Id = id};

  const Vec3 position(scene.GetAsLong(prefix + "_position_x"),
                      scene.GetAsLong(prefix + "_position_y"),
                      scene.GetAsLong(prefix + "_position_z"));
  return AnimationEffect{id, code, position, scene.GetAsLong(prefix + "_continue_flg") != 0};
}

std::vector<Popup> Popup::Create(const JsonObject& scene) {
  return ReadChannels<Popup>(scene, NumPopups);
}

Option<Popup> Popup::CreateOne(int id, const JsonObject& scene) {
  const std::string prefix = "popup_" + std::to_string(id);
  const auto code = scene.GetAsStringOption(prefix + "_effect_cd");
  if (!code) return {};
  // Here the empty code itself is the order to remove, and only an absent one yields nothing. For
  // animations an empty code yields nothing and the removal has its own word.
  if (code->empty()) return Popup{.Id = id};

  const auto x = scene.GetAsLongOption(prefix + "_position_x");
  const auto y = scene.GetAsLongOption(prefix + "_position_y");
  // A pop-up is dropped unless both coordinates are present.
  if (!ExistsAll(x, y)) return {};
  return Popup{id, code, Vec2(*x, *y)};
}

ScreenEffect ScreenEffect::CreateScreenEffect(const JsonObject& scene) {
  ScreenEffect effect;
  effect.Filter = GetOption(FilterTypes, scene.GetAsString("filter"));
  effect.ChangeColor = GetOption(ChangeColorTypes, scene.GetAsString("change_color"));
  // Zero means no shake. Other numbers are cast without a range check, so a reader of Shake must
  // cope with values outside the enumeration.
  if (const int shake = scene.GetAsInt("shake")) effect.Shake = static_cast<ShakeType>(shake);
  effect.WillFlash = scene.GetAsLong("flash_flg") == 1;
  // An absent flag counts as 1, so a scene vibrates by default, whereas a flash needs an explicit
  // 1.
  effect.WillVibrate = scene.GetAsPositiveIntOption("vibration_flg").GetOrElse(1) == 1;
  return effect;
}

Option<TextWindowShake> TextWindowShake::Create(const JsonObject& scene) {
  const float duration = scene.GetAsFloat("textwindow_shake_sec");
  // A shake needs both the flag and a duration other than zero.
  if (scene.GetAsLong("textwindow_shake_flg") != 1 || duration == 0) return {};
  return TextWindowShake{static_cast<float>(scene.GetAsLong("textwindow_shake_max_width")),
                         static_cast<float>(scene.GetAsLong("textwindow_shake_max_height")),
                         duration};
}

}  // namespace meridian::story::scenes
