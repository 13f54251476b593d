/*
 * Turns the effects on the whole picture, and the animations and popups, into commands. The screen
 * generator sets color and filter for each scene, even when the scene names none, so that those of
 * an earlier scene do not linger; flash and shake are added only on request. The animation
 * generator returns a list instead of appending to a sequence, which lets its caller put other
 * commands in between.
 */
#include <ranges>

#include "story/content/playback/generators/generators.h"
#include "story/driver/stage/effects/color_effects.h"
#include "story/driver/stage/effects/motion_effects.h"
#include "story/driver/stage/stage_commands.h"

namespace meridian::story {
namespace {

using scenes::ScreenEffect;

constexpr float SlowZoomOut = 4;
constexpr float FlashSeconds = 0.6f;
constexpr float kColorChangeSeconds = 0.01f;
constexpr float kDarkness = 0.5f;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Vec3 kNormalScale{1, 1, 1};

/// The background is no child of the screen layer, so it gets each effect separately.
constexpr const char* kWholePicture[]{LayerNames::Screen, LayerNames::Bg};

struct MonotoneColors {
  Color back;
  Color shade;
};

// Monochrome pairs black with white. Any other type gets a dark brown with a light one, written as
// bytes over 255: 45 becomes about 0.18.
MonotoneColors GetMonotoneColors(ScreenEffect::ChangeColorType type) {
  if (type == ScreenEffect::ChangeColorType::Monochrome) return {{0, 0, 0, 1}, kWhite};
  return {{45 / 255.f, 29 / 255.f, 18 / 255.f, 1}, {214 / 255.f, 155 / 255.f, 116 / 255.f, 1}};
}

void GenerateColorChange(Option<ScreenEffect::ChangeColorType> type, const char* layer,
                         CommandSequence& out) {
  // Without a type the effect is built without colors, and later commands wait for it; a new
  // coloring runs alongside them.
  if (!type) return out.AddEffect<MonochromeEffect>(layer, kColorChangeSeconds);
  const auto [back, shade] = GetMonotoneColors(*type);
  out.AddAsyncEffect<MonochromeEffect>(layer, back, shade, kColorChangeSeconds);
}

void GenerateFilter(Option<ScreenEffect::FilterType> type, CommandSequence& out) {
  if (!type) {
    out.Add<LayerCommand>(LayerNames::Filter, LayerCommand::Kind::Hide);
  } else if (*type == ScreenEffect::FilterType::Whiteness) {
    out.AddAsyncEffect<SaturationEffect>(LayerNames::Filter, kWhite, 1, 1, 0);
  } else {
    // Any filter other than whiteness ends up here and sets the brightness to one half.
    out.AddAsyncEffect<BrightnessEffect>(LayerNames::Filter, kDarkness);
  }
}

void GenerateShake(ScreenEffect::ShakeType type, const char* layer, CommandSequence& out) {
  switch (type) {
    case ScreenEffect::ShakeType::Rotation:
      return out.AddAsyncEffect<RotateShakeEffect>(layer, 2, 2, 0.05f);
    case ScreenEffect::ShakeType::ZoomUpDown:
      return out.AddAsyncEffect<ZoomInOutEffect>(layer, kNormalScale, Vec3{1.3f, 1.3f, 1},
                                                 0.5652174f, 0.23f);
    case ScreenEffect::ShakeType::SlowZoomOut:
      // The unqualified `SlowZoomOut` is the constant 4 from above, not the enumerator of the
      // case. Width and height go from 1 to 3 at an even pace while depth stays 1.
      return out.AddAsyncEffect<ZoomEffect>(layer, kNormalScale, Vec3{3, 3, 1}, SlowZoomOut,
                                            Easing::Linear());
  }
}

CommandPtr CreateAnimationCommand(int channel, const Option<std::string>& effect, Vec3 position) {
  // A missing effect still yields a command, which carries nothing but the channel.
  if (!effect) return std::make_unique<AnimationCommand>(channel);
  return std::make_unique<AnimationCommand>(channel, *effect, position);
}

}  // namespace

// Both effect templates of the sequence end here. The flag alone tells them apart: false makes the
// commands after the effect wait.
void CommandSequence::AddEffectCommand(EffectPtr effect, bool isAsync) {
  Add<EffectCommand>(std::move(effect), isAsync);
}

void ScreenEffectCommandGenerator::Generate(const StoryScene& scene, CommandSequence& out) {
  const ScreenEffect& effect = scene.Effect;
  for (const char* layer : kWholePicture) GenerateColorChange(effect.ChangeColor, layer, out);
  GenerateFilter(effect.Filter, out);
  if (effect.WillFlash) out.AddAsyncEffect<FlashEffect>(LayerNames::Intermidaite, FlashSeconds);
  if (!effect.Shake) return;
  for (const char* layer : kWholePicture) GenerateShake(*effect.Shake, layer, out);
}

std::vector<CommandPtr> AnimationCommandGenerator::Generate(
    const std::vector<scenes::AnimationEffect>& animations,
    const std::vector<scenes::Popup>& popups) {
  constexpr int kChannels = scenes::AnimationEffect::MaxAnimations;
  std::vector<CommandPtr> commands;
  // Entries beyond the limit are dropped without notice, the first ones in the list being kept.
  for (const auto& animation : animations | std::views::take(kChannels)) {
    commands.push_back(CreateAnimationCommand(animation.Id, animation.Effect, animation.Position));
  }
  for (const auto& popup : popups) {
    // Popups use the channels after those of the animations: popup 1 gets `kChannels + 1`. The two
    // stay apart only while animation ids keep within their own range, as the limit above counts
    // entries and does not check ids.
    commands.push_back(CreateAnimationCommand(popup.Id + kChannels, popup.Effect,
                                              {popup.Position.x, popup.Position.y, 0}));
  }
  return commands;
}

}  // namespace meridian::story
