/*
 * Builds a figure from two renderers, a body and a face laid over it, and passes position, colour
 * and blinking on to them. `Instantiate` makes the object, hides it and runs `Init`, which must
 * come before any placement because it fills the rect that `SetPosition` reads. `SetExpression`
 * then creates the animation that `Update` drives; until that happens there is nothing to blink.
 */
#include "story/driver/stage/images/character_image.h"

#include "foundation/engine/game_object_extension.h"
#include "platform/animation/animator.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {

MERIDIAN_COMPONENT(CharacterImage2D);

void CharacterImage2D::Describe(Schema<CharacterImage2D>& schema) {
  schema.Field("EnableEyeBlink", &CharacterImage2D::EnableEyeBlink);
  schema.Field("Body", &CharacterImage2D::Body);
  schema.Field("Face", &CharacterImage2D::Face);
  schema.Field("_bodyImage", &CharacterImage2D::_bodyImage);
  schema.Field("Expressions", &CharacterImage2D::Expressions);
  schema.Field("_originalScale", &CharacterImage2D::_originalScale);
}

void CharacterImage2D::Init() {
  Body->SetSprite(_bodyImage);
  // The face keeps the sprite it has; the call is made because it also gives the object its size.
  Face->SetSprite(Face->BaseSprite);
  const Vec2 size = Body->Object().GetSize();
  // With a centred pivot x is 0. A pivot of 0.25 on a body 400 wide gives -100, and
  // `ImagePosition`, which subtracts x, then places the figure 100 further right.
  _rect = {(Object().GetPivot().x - 0.5f) * size.x, -size.y / 2, size.x, size.y};
  SetTextureOffset(0, 0);
  if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetEnabled(false);
}

void CharacterImage2D::SetExpression(const std::string& expressionName) {
  if (Expressions.empty()) return;
  const auto found = std::ranges::find(Expressions, expressionName, &CharacterExpression::Name);
  const CharacterExpression& expression = found == Expressions.end() ? Expressions.front() : *found;
  // If either sprite is missing, the previous expression and its animation stay as they were.
  if (!expression.Opened || !expression.Closed) return;
  // Replaces any earlier animation, so the blink cycle starts afresh with open eyes.
  _expressionAnimation.emplace(expression, Face, TransitionSeconds);
}

void CharacterImage2D::SetEyeBlink(bool enableEyeBlink) {
  EnableEyeBlink = enableEyeBlink;
  if (_expressionAnimation) _expressionAnimation->SetEnable(enableEyeBlink);
}

void CharacterImage2D::SetTextureOffset(float x, float y) {
  for (const auto& part : {Body, Face}) {
    part->SetShaderTextureOffset(Material::kMainTexture, {x, y});
  }
}

// A body 1000 high shows its hem below y = 500, and hides it from there up.
void CharacterImage2D::SetPosition(Vec3 position) {
  Body->Object().SetLocalPosition(position);
  // From above the stage the hem would hang into view.
  Body->ShowHem(position.y < _rect.height / 2);
}

void CharacterImage2D::Update() {
  if (EnableEyeBlink && _expressionAnimation) _expressionAnimation->Update();
}

bool CharacterImage2D::CanRest() {
  // With blinking off or no expression, `Update` has nothing to do. Otherwise the animation
  // decides, and books its own waking.
  return !EnableEyeBlink || !_expressionAnimation || _expressionAnimation->CanRest();
}

void CharacterImage2D::OnDisable() {
  // Time spent hidden would otherwise count as slept, and use up the wait before the next blink.
  if (_expressionAnimation) _expressionAnimation->Pause();
}

void CharacterImage2D::SetColorPropertyInner(const ColorProperty& property) {
  Body->ApplyColor(property);
  // The face lies over the body's, and would stand out if both faded alike.
  ColorProperty face = property;
  // The opacity is squared: 0.5 on the body becomes 0.25 on the face.
  face.Opacity *= property.Opacity;
  Face->ApplyColor(face);
}

Ref<INovelImage> InstantiateCharacterImage2DService::Instantiate(const std::string& imageName,
                                                                 const Template& original) {
  const auto character = InstantiateComponent<CharacterImage2D>(original);
  if (!character) return {};
  character->Object().SetName(imageName);
  character->Object().SetLocalScale({1, 1, 1});
  character->Hide();
  character->Init();
  return character;
}

}  // namespace meridian::story
