/*
 * Blinks by blending an open and a closed sprite in the shader. `Update` alternates between
 * waiting for a random time and moving the blend ratio, and a finished move flips the state of the
 * eyes and starts the next wait. During a wait `CanRest` books the moment it ends, so that frames
 * can be skipped, and the next `Update` adds the time slept.
 */
#include "story/driver/stage/images/expression_animation.h"

#include "foundation/sampling.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/unrest.h"

namespace meridian::story {
namespace {

constexpr Range kOpenSeconds{2.5f, 5};
constexpr Range kClosedSeconds{0.05f, 0.1f};
constexpr char kBlendRatio[] = "_BlendRatio";

}  // namespace

void CharacterExpression::Describe(Schema<CharacterExpression>& schema) {
  schema.Field("Name", &CharacterExpression::Name);
  schema.Field("Opened", &CharacterExpression::Opened);
  schema.Field("Closed", &CharacterExpression::Closed);
}

ExpressionAnimation::ExpressionAnimation(const CharacterExpression& expression,
                                         Ref<CharacterRenderer> eyes, float swapSeconds)
    : _eyes(eyes), _swapSeconds(swapSeconds) {
  // The mesh is built for the open sprite; this is the way from there to the closed one within
  // their texture.
  const Vec2 offset = expression.Closed.GetUv().Min() - expression.Opened.GetUv().Min();
  _eyes->SetSprite(expression.Opened);
  _eyes->SetShaderInt("_BlendFlag", 1);
  _eyes->SetShaderFloat(kBlendRatio, 0);
  _eyes->SetShaderVector("_BlendUVOffset", {offset.x, offset.y, 0, 0});
  StartTimer();
}

void ExpressionAnimation::Update() {
  // On the first update and after a pause nothing is added, so the wait goes on from where it
  // stood.
  const double slept = _countedAt ? SleptSince(*_countedAt) : 0;
  _countedAt = Time::Now();
  if (_status == Status::Wait) return WaitExpression(Time::Delta() + static_cast<float>(slept));
  TransitExpression();
}

void ExpressionAnimation::SetEnable(bool enableEyeBlink) {
  if (enableEyeBlink) return;
  // Only the shader's value changes. `_blendRatio` stays, so a blink stopped at 0.6 continues from
  // 0.6.
  _eyes->SetShaderFloat(kBlendRatio, 0);
  Pause();
}

std::optional<double> ExpressionAnimation::NextMoment() const {
  if (_status != Status::Wait || !_countedAt) return std::nullopt;
  return *_countedAt + _stayExpression.Remaining();
}

bool ExpressionAnimation::CanRest() const {
  const std::optional<double> moment = NextMoment();
  if (moment) Engine::WakeAt(*moment);
  return moment.has_value();
}

void ExpressionAnimation::StartTimer() {
  _stayExpression.Clear();
  _stayExpression.Start((_areEyesOpened ? kOpenSeconds : kClosedSeconds).Sample());
}

void ExpressionAnimation::WaitExpression(float seconds) {
  _stayExpression.Update(seconds);
  // The eyes begin to move with the next update, not in this one.
  if (!_stayExpression.Value()) _status = Status::Transit;
}

void ExpressionAnimation::TransitExpression() {
  // With a swap of 0.1 s, a frame of 0.02 s moves the ratio by 0.2, so the move takes about five
  // frames.
  const float step = Time::Delta() / _swapSeconds;
  _blendRatio = Clamp01(_blendRatio + (_areEyesOpened ? step : -step));
  _eyes->SetShaderFloat(kBlendRatio, _blendRatio);
  // `_areEyesOpened` still names the state being left, so open eyes head for 1. It must flip
  // before `StartTimer`, which picks the long or the short range by it.
  if (_areEyesOpened ? _blendRatio < 1 : _blendRatio > 0) return;
  _status = Status::Wait;
  _areEyesOpened = !_areEyesOpened;
  StartTimer();
}

}  // namespace meridian::story
