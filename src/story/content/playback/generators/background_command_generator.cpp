/*
 * Translates a scene's background description into stage commands for the background layer.
 * `GenerateBackgoundCommands` sets the base colour and the image, while `GenerateEffects` adds
 * scrolling, movement, placement and finally the transition. Both consult `WillShow`, so that an
 * image and its placement are issued for the same scenes. Nothing is drawn here; the commands are
 * only appended to the sequence, whose order matters.
 */
#include "story/content/playback/generators/generators.h"
#include "story/driver/stage/effects/color_effects.h"
#include "story/driver/stage/effects/motion_effects.h"
#include "story/driver/stage/stage_commands.h"

namespace meridian::story {
namespace {

using LayerNames::Bg;
using scenes::Background;
using Effect = Background::EffectType;

constexpr float FadeSeconds = 0.52f;
constexpr int BackgroundDepth = 0;
constexpr float SlowZoomOut = 4;
constexpr float PreferedBackgroundImageHeight = 1334;

// True for the effects that bring an image in. Hiding, fading out and the slow zoom act on what
// the layer already has, so they get no new image or placement.
bool WillShow(const Background& background) {
  return background.Effect == Effect::None || background.Effect == Effect::Show ||
         background.Effect == Effect::FadeIn;
}

ImagePosition ToImagePosition(scenes::MovementVector::Position position) {
  using enum scenes::MovementVector::Position;
  if (position == LeftFit) return ImagePosition::LeftFit;
  // Any position other than the two fits falls back to the origin.
  return position == RightFit ? ImagePosition::RightFit : ImagePosition::Origin;
}

// A background that moves begins at its movement's start; one without movement sits at the origin.
ImagePosition GetInitialPosition(const Background& background) {
  const auto& movement = background.MovementVector;
  return movement ? ToImagePosition(movement->Start) : ImagePosition::Origin;
}

/// Stills and the like are shown at their whole height; scenery may be cropped to fill the screen.
LayerCommand::Kind GetAspectSetting(const Background& background) {
  // The folder at the start of the name decides: names under `/to` or `/st` get the height fit,
  // all others the optimized aspect.
  const std::string& name = background.ImageName;
  return name.starts_with("/to") || name.starts_with("/st") ? LayerCommand::Kind::AspectHeightFit
                                                            : LayerCommand::Kind::AspectOptimize;
}

void GenerateTransition(Effect effect, CommandSequence& out) {
  switch (effect) {
    case Effect::None:
    // No effect is treated like `Show`, so a background without a transition still becomes visible
    // at once.
    case Effect::Show:
      return out.Add<LayerCommand>(Bg, LayerCommand::Kind::Show);
    case Effect::Hide:
      return out.Add<LayerCommand>(Bg, LayerCommand::Kind::Hide);
    case Effect::FadeIn:
      // Opacity goes from 0 to 1 over 0.52 seconds; `FadeOut` runs the same span backwards.
      return out.AddAsyncEffect<FadeEffect>(Bg, 0, 1, FadeSeconds);
    case Effect::FadeOut:
      return out.AddAsyncEffect<FadeEffect>(Bg, 1, 0, FadeSeconds);
    case Effect::SlowZoomOut:
      return out.AddAsyncEffect<SaturationEffect>(Bg, Color{1, 1, 1, 1}, 0, 1, SlowZoomOut,
                                                  Easing::Linear());
  }
}

}  // namespace

void BackgroundCommandGenerator::GenerateBackgoundCommands(const StoryScene& scene,
                                                           CommandSequence& out) {
  const Background& background = scene.Background;
  // Comes before the check below, so a scene can change the base colour without showing an image.
  if (!background.BaseColor.empty()) out.Add<BackgroundColorCommand>(background.BaseColor);
  if (!WillShow(background)) return;
  out.Add<ImageCommand>(Bg, Bg, background.ImageName, BackgroundDepth,
                        GetInitialPosition(background), 1, PreferedBackgroundImageHeight, true);
}

void BackgroundCommandGenerator::GenerateEffects(const StoryScene& scene, CommandSequence& out) {
  const Background& background = scene.Background;
  // Issued for every scene, also when the velocity is zero.
  out.AddEffect<UvScrollEffect>(Bg, background.ScrollVelocity.x, background.ScrollVelocity.y);
  if (const auto& movement = background.MovementVector) {
    // Only the end and the duration are passed. The start is applied by the `SetPosition` command
    // below, and only when an image is shown: a move from `LeftFit` to `RightFit` is placed at
    // `LeftFit` there.
    out.AddAsyncEffect<MoveEffect>(Bg, ToImagePosition(movement->End), movement->Duration);
  }
  if (WillShow(background)) {
    out.Add<LayerCommand>(Bg, GetAspectSetting(background));
    out.Add<LayerCommand>(Bg, LayerCommand::Kind::SetPosition, GetInitialPosition(background));
  }
  // Added last, so that the aspect and position commands precede the one that reveals the layer.
  GenerateTransition(background.Effect, out);
}

}  // namespace meridian::story
