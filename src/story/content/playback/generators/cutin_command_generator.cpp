/*
 * Turns the cut-in of a scene into commands for its one layer. Without a cut-in the layer is
 * cleared; otherwise the picture is placed first, if it is to be shown, and its effect follows. A
 * slide from the left or right is thus split in two: the picture is placed beyond the edge, then
 * moved to the origin.
 */
#include "story/content/playback/generators/generators.h"
#include "story/driver/stage/effects/color_effects.h"
#include "story/driver/stage/effects/motion_effects.h"
#include "story/driver/stage/stage_commands.h"

namespace meridian::story {
namespace {

using scenes::CutIn;
using enum CutIn::EffectType;

constexpr const char* LayerName = LayerNames::CutIn;
constexpr float CutInSeconds = 0.4f;
constexpr float kHideSeconds = 0.2f;

/// A character's cut-in sits low; any other in the middle.
ImagePosition AtOwnHeight(ImagePosition position, const CutIn& cutin) {
  // Only the height is replaced, so a position beyond the left or right edge stays beyond it.
  return position.OverrideYPosition(cutin.ImageName.starts_with("chara") ? 0.2f : 0.5f);
}

ImagePosition GetInitialPosition(const CutIn& cutin) {
  switch (cutin.Effect) {
    case SlideInFromRight:
      return ImagePosition::RightOfOutside;
    case SlideInFromLeft:
      return ImagePosition::LeftOfOutside;
    case SlideInFromTop:
      return ImagePosition::AboveTheCeiling;
    case SlideInFromBottom:
      return ImagePosition::BeneathTheBase;
    default:
      return ImagePosition::Origin;
  }
}

void GenerateEffect(const CutIn& cutin, CommandSequence& out) {
  const auto slideTo = [&](ImagePosition target) {
    out.AddAsyncEffect<MoveEffect>(LayerName, target, CutInSeconds);
  };
  // Hiding and fading out hold up the commands after them, while fading in and sliding run
  // alongside. Hiding is itself a short fade here, not an instant change.
  switch (cutin.Effect) {
    case Hide:
      return out.AddEffect<FadeEffect>(LayerName, 1, 0, kHideSeconds);
    case FadeIn:
      return out.AddAsyncEffect<FadeEffect>(LayerName, 0, 1, CutInSeconds);
    case FadeOut:
      return out.AddEffect<FadeEffect>(LayerName, 1, 0, CutInSeconds);
    case SlideInFromRight:
    case SlideInFromLeft:
    case SlideInFromTop:
    case SlideInFromBottom:
      // The slides in differ only in where the picture starts, so they share this target.
      return slideTo(AtOwnHeight(ImagePosition::Origin, cutin));
    case SlideOutToRight:
      return slideTo(AtOwnHeight(ImagePosition::RightOfOutside, cutin));
    case SlideOutToLeft:
      return slideTo(AtOwnHeight(ImagePosition::LeftOfOutside, cutin));
    case SlideOutToTop:
      // The way out is vertical here, so the height must stay that of the target; 0.2 or 0.5 would
      // keep the picture on the screen.
      return slideTo(ImagePosition::AboveTheCeiling);
    case SlideOutToBottom:
      return slideTo(ImagePosition::BeneathTheBase);
    default:
      return;
  }
}

}  // namespace

CommandPtr CutinCommandGenerator::GenerateCommand(const CutIn& cutin) {
  return std::make_unique<ImageCommand>(LayerName, LayerName, "/cutin/" + cutin.ImageName, 0,
                                        AtOwnHeight(GetInitialPosition(cutin), cutin), 1, 0, false);
}

void CutinCommandGenerator::Generate(const StoryScene& scene, CommandSequence& out) {
  if (!scene.CutIn) return out.Add<LayerCommand>(LayerName, LayerCommand::Kind::Clear);
  // The effect is generated even when no picture is placed, so that a cut-in from an earlier scene
  // can still slide or fade out.
  if (scene.CutIn->WillShow) out.Add(GenerateCommand(*scene.CutIn));
  GenerateEffect(*scene.CutIn, out);
}

}  // namespace meridian::story
