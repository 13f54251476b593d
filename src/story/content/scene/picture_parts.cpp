/*
 * Reads the characters, background, cut-in and still images of a scene. Characters and the
 * background are strict and come back empty when a required field is absent, which makes
 * StoryScene::Create refuse the whole scene. Optional fields fall back to defaults instead. Effect
 * numbers are handled in two ways: the background's is checked against its range, while those of
 * characters and cut-ins are cast as they come.
 */
#include "story/content/scene/picture_parts.h"

#include <algorithm>
#include <array>

#include "foundation/sequences.h"

namespace meridian::story::scenes {
namespace {

constexpr int kImageNamePieces = 4;

// The effects after which a cut-in is on the screen. None belongs here too, so a cut-in with
// effect 0 is shown. A new effect that brings the picture in must be added, or WillShow stays
// false for it.
constexpr std::array ShowingTypes = {
    CutIn::EffectType::None,
    CutIn::EffectType::Show,
    CutIn::EffectType::FadeIn,
    CutIn::EffectType::SlideInFromBottom,
    CutIn::EffectType::SlideInFromLeft,
    CutIn::EffectType::SlideInFromRight,
    CutIn::EffectType::SlideInFromTop,
};

/// The name without the pieces that tell the expression.
std::string BodyName(const std::string& imageName) {
  // Cuts at the fourth underscore: "a_b_c_d_e" gives "a_b_c_d". A name with fewer underscores,
  // such as "a_b_c", is returned whole.
  int pieces = 0;
  for (size_t index = 0; index < imageName.size(); ++index) {
    if (imageName[index] == '_' && ++pieces == kImageNamePieces) return imageName.substr(0, index);
  }
  return imageName;
}

Option<MovementVector::Position> ReadPosition(const std::string& name) {
  // Only an empty name means that no position was given. Any other unknown word counts as the
  // origin.
  if (name.empty()) return {};
  if (name == "left") return MovementVector::Position::LeftFit;
  if (name == "right") return MovementVector::Position::RightFit;
  return MovementVector::Position::Origin;
}

Option<MovementVector> ReadMovement(const JsonObject& background) {
  const auto start = ReadPosition(background.GetAsString("init_position"));
  const auto end = ReadPosition(background.GetAsString("move_direction"));
  // A pan needs both ends. With only one of them the background has no movement at all.
  if (!ExistsAll(start, end)) return {};
  return MovementVector{
      *start, *end, background.GetAsFloat("move_duration", Background::DefaultMoveDurationSeconds)};
}

Background::EffectType ReadEffect(const JsonObject& background) {
  using Type = Background::EffectType;
  const std::int64_t value = background.GetAsLong("effect");
  // The range is checked on the wide number before the cast. SlowZoomOut is 5, so 5 is kept, while
  // 6 or -1 becomes None.
  const bool isDefined =
      value >= static_cast<int>(Type::Min) && value <= static_cast<int>(Type::Max);
  return isDefined ? static_cast<Type>(value) : Type::None;
}

}  // namespace

Option<std::vector<Character>> Character::Create(const JsonObject& scene) {
  // One unreadable character empties the whole result, so that a scene is never shown with part of
  // its cast.
  return SelectAll(scene.GetAsArray("characters"), CreateCharacter);
}

Option<Character> Character::CreateCharacter(const JsonObject& character) {
  const auto position = character.GetAsIntOption("position_type");
  const auto code = character.GetAsStringOption("chara_cd");
  const auto image = character.GetAsStringOption("main_chara_img");
  const auto zOrder = character.GetAsLongOption("z_order");
  if (!ExistsAll(position, code, image, zOrder)) return {};

  // Without an effect the character is simply shown, as 1 is Show.
  const int effect = character.GetAsPositiveIntOption("chara_effect").GetOrElse(1);
  return Character{.PositionId = *position,
                   .Code = *code,
                   .ImageName = BodyName(*image),
                   .Effect = static_cast<EffectType>(effect),
                   .ExpressionName = character.GetAsString("changed_face_img"),
                   .ZOrder = *zOrder,
                   .ShakePattern = CreateShakePattern(character),
                   .Blink = character.GetAsLong("face_blink_flg", 1) > 0};
}

Character::Shake Character::CreateShakePattern(const JsonObject& character) {
  return {character.GetAsInt("shake_pattern"), character.GetAsInt("shake_count")};
}

Option<Background> Background::Create(const JsonObject& scene) {
  const JsonObject background = scene.GetAsDictionary("background");
  const auto image = background.GetAsStringOption("img_hash");
  if (!image) return {};
  // The slash is added here, so callers must not add another. The vertical scroll changes its
  // sign: a scroll_y of 3 is stored as -3, while scroll_x is kept.
  return Background{
      .ImageName = "/" + *image,
      .BaseColor = background.GetAsString("base_color"),
      .Effect = ReadEffect(background),
      .MovementVector = ReadMovement(background),
      .ScrollVelocity = {background.GetAsFloat("scroll_x"), -background.GetAsFloat("scroll_y")}};
}

Option<CutIn> CutIn::Create(const JsonObject& scene) {
  const std::string image = scene.GetAsString("cut_in_file");
  if (image.empty()) return {};
  const auto effect = static_cast<EffectType>(scene.GetAsInt("cut_in_effect"));
  // WillShow follows from the effect: 3 is FadeIn and gives true, 4 is FadeOut and gives false. A
  // number without a name is not in the list and gives false as well.
  return CutIn{image, effect, std::ranges::count(ShowingTypes, effect) > 0};
}

StillImage StillImage::Create(const JsonObject& scene) {
  return {scene.GetAsStringOption("still_image1"), scene.GetAsStringOption("still_image2")};
}

}  // namespace meridian::story::scenes
