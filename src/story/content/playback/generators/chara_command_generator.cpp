/*
 * Turns the characters of a scene into driver commands in two steps: one command that loads the
 * pictures to be shown, then the effects that move, fade or shake them. Both steps use three fixed
 * layers, one per position id, and the same table, which tells for an effect whether the picture
 * is shown, where it starts and where it slides. The loading must come earlier in the sequence
 * than the effects, because a slide in moves a picture that has already been placed outside the
 * screen.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include "story/content/playback/generators/generators.h"
#include "story/driver/stage/effects/animation_effect.h"
#include "story/driver/stage/effects/color_effects.h"
#include "story/driver/stage/effects/motion_effects.h"
#include "story/driver/stage/stage_commands.h"

namespace meridian::story {
namespace {

using scenes::Character;
using enum Character::EffectType;

constexpr float CharaFadeSeconds = 0.52f;
constexpr float JumpDuration = 0.4f;
constexpr float CharaDarkBrightness = 0.5f;
constexpr char DefaultExpressionName[] = "no";
constexpr float kSlideSeconds = 1;
constexpr float kSideOffset = 0.28125f;
constexpr float kJumpHeight = 0.1f;
constexpr int kImageNamePieces = 4;

// The keys are position ids. Walking the map therefore visits the center first, then left, then
// right.
const std::map<int, std::string> kLayerNames{{1, "center"}, {2, "left"}, {3, "right"}};

// The defaults are also the answer for an effect that the table below does not list: not shown, at
// the origin, no slide.
struct Staging {
  bool shows = false;
  ImagePosition start = ImagePosition::Origin;
  std::optional<ImagePosition> slideTarget = {};
};

// A slide out leaves `shows` false, so no picture is loaded for it and the move acts on what the
// layer already holds. A slide within the screen shows the picture at the origin and has only its
// target set.
const std::map<Character::EffectType, Staging> EffectCategories{
    {Show, {true}},
    {Hide, {false}},
    {FadeIn, {true}},
    {FadeOut, {false}},
    {RightSlideIn, {true, ImagePosition::RightOfOutside, ImagePosition::Origin}},
    {LeftSlideIn, {true, ImagePosition::LeftOfOutside, ImagePosition::Origin}},
    {TopSlideIn, {true, ImagePosition::AboveTheCeiling, ImagePosition::Origin}},
    {BottomSlideIn, {true, ImagePosition::BeneathTheBase, ImagePosition::Origin}},
    {RightSlideOut, {.slideTarget = ImagePosition::RightOfOutside}},
    {LeftSlideOut, {.slideTarget = ImagePosition::LeftOfOutside}},
    {TopSlideOut, {.slideTarget = ImagePosition::AboveTheCeiling}},
    {BottomSlideOut, {.slideTarget = ImagePosition::BeneathTheBase}},
    {ZoomIn, {true}},
    {ZoomOut, {true}},
    {Jump, {true}},
    {SlideToCenter, {.shows = true, .slideTarget = ImagePosition::Center}},
    {SlideToLeft,
     {.shows = true, .slideTarget = ImagePosition::NormalizedPosition({-kSideOffset, 0, 0})}},
    {SlideToRight,
     {.shows = true, .slideTarget = ImagePosition::NormalizedPosition({kSideOffset, 0, 0})}},
};

Staging GetStaging(const Character& chara) {
  return GetOption(EffectCategories, chara.Effect).GetOrElse(Staging());
}

bool WillShow(const Character& chara) { return GetStaging(chara).shows; }

// An id outside 1 to 3 falls back to the center layer: 7 gives "center".
std::string GetLayerName(int positionId) {
  return GetOption(kLayerNames, positionId).GetOrElse(kLayerNames.at(1));
}

// With two characters at one position the first in the scene wins. The pointer leads into the
// scene's own list, so it must not outlive the scene.
const Character* FindChara(const StoryScene& scene, int positionId) {
  const auto found = std::ranges::find(scene.Characters, positionId, &Character::PositionId);
  return found == scene.Characters.end() ? nullptr : &*found;
}

/// Null for an effect that only places the picture.
EffectPtr CreateEffect(const Character& chara, const std::string& layer) {
  // A slide target decides before the switch does, so all slides, in, out or sideways, are handled
  // here and need no case below.
  if (const auto target = GetStaging(chara).slideTarget) {
    return std::make_unique<MoveEffect>(layer, *target, kSlideSeconds);
  }
  switch (chara.Effect) {
    case Show:
      // Showing at once is a fade from 0 to 1 that takes no time; hiding is the reverse.
      return std::make_unique<FadeEffect>(layer, 0, 1, 0);
    case Hide:
      return std::make_unique<FadeEffect>(layer, 1, 0, 0);
    case FadeIn:
      return std::make_unique<FadeEffect>(layer, 0, 1, CharaFadeSeconds);
    case FadeOut:
      return std::make_unique<FadeEffect>(layer, 1, 0, CharaFadeSeconds);
    case Jump:
      return std::make_unique<MoveEffect>(layer,
                                          ImagePosition::NormalizedPosition({0, kJumpHeight, 0}),
                                          JumpDuration, Easing::EaseSemiCircle());
    default:
      return nullptr;
  }
}

EffectPtr CreateAnimationEffect(const std::string& layer, Character::Shake shake) {
  // Patterns count from 1, because 0 stands for no shake: pattern 1 becomes type 0. The caller
  // must rule out 0, which would wrap to the largest unsigned value.
  const auto type = static_cast<AnimationEffectType>(static_cast<unsigned>(shake.Pattern) - 1);
  return std::make_unique<AnimationEffect>(layer, type, shake.Count);
}

}  // namespace

std::string CharaCommandGenerator::GetExpressionName(const std::string& name) {
  std::string rest = std::filesystem::path(name).stem().string();
  // Cuts off four pieces with their underscores. "keeper_1_stand_a_smile" loses "keeper_", "1_",
  // "stand_" and "a_". Later underscores stay, so an ending "_a_big_smile" gives "big_smile". Too
  // few pieces, or nothing after the fourth, gives the default name.
  for (int piece = 0; piece < kImageNamePieces; ++piece) {
    const auto cut = rest.find('_');
    if (cut == std::string::npos) return DefaultExpressionName;
    rest.erase(0, cut + 1);
  }
  return rest.empty() ? DefaultExpressionName : rest;
}

// Positions 1 to 3 add 5, 10 or 15, less than one step of `ZOrder`, so they only decide between
// characters of equal order. Position 3 with order 0 gives 15 and stays under position 1 with
// order 1, which gives 25.
int CharaCommandGenerator::GetZOrder(const Character& chara) {
  // Unsigned, so that an absurd order from the server wraps instead of overflowing.
  return static_cast<int>(static_cast<std::uint32_t>(chara.PositionId) * 5 +
                          static_cast<std::uint32_t>(chara.ZOrder) * 20);
}

void CharaCommandGenerator::GenerateLoadCommands(const StoryScene& scene, CommandSequence& out) {
  std::vector<CharaImageParam> images;
  for (const auto& [positionId, layer] : kLayerNames) {
    const Character* chara = FindChara(scene, positionId);
    // A character on its way out is skipped as well, since its picture must already be on the
    // layer.
    if (!chara || !WillShow(*chara)) continue;
    images.emplace_back(layer, chara->ImageName, GetExpressionName(chara->ExpressionName),
                        GetZOrder(*chara), GetStaging(*chara).start,
                        chara->IsDarkened ? CharaDarkBrightness : 1, chara->Blink);
  }
  if (!images.empty()) out.Add<CharaImageCommand>(std::move(images));
}

void CharaCommandGenerator::GenerateEffects(const StoryScene& scene, CommandSequence& out) {
  // Only layers without a character are cleared. One whose character is leaving keeps its picture,
  // or the effect would have nothing to act on.
  for (const auto& [positionId, layer] : kLayerNames) {
    if (!FindChara(scene, positionId)) out.Add<ClearCharacterCommand>(layer);
  }
  if (std::ranges::any_of(scene.Characters, WillShow)) {
    out.Add<LayerCommand>(LayerNames::Screen, LayerCommand::Kind::ResetScale);
  }
  // Move and shake of one character are separate entries, and those of all characters go out
  // together as a single asynchronous effect.
  std::vector<EffectPtr> effects;
  for (const Character& chara : scene.Characters) {
    const std::string layer = GetLayerName(chara.PositionId);
    if (EffectPtr effect = CreateEffect(chara, layer)) effects.push_back(std::move(effect));
    if (chara.ShakePattern.Pattern != 0) {
      effects.push_back(CreateAnimationEffect(layer, chara.ShakePattern));
    }
  }
  out.AddAsyncEffect<MultiEffectContainer>(std::move(effects));
}

}  // namespace meridian::story
