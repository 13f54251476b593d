/*
 * Chooses whether the canvas matches the reference's width or its height, and works out the
 * resulting area in canvas units. Awake and every screen change force a new choice through
 * Optimize, while unforced calls act only when the present match is the other one. Fit does the
 * arithmetic and tells the listeners, who move their pictures along.
 */
#include "story/driver/stage/layers/scaling_layer.h"

#include <algorithm>

#include "foundation/floats.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {
namespace {

/// Of the area's height.
constexpr float kOblongDrop = 0.2f;

/// The part of the screen that the stage's canvas covers: within a portrait column, the column.
Vec2 GetStageSize(const GameObject& stage) {
  const Ref<Canvas> canvas = stage.GetComponent<Canvas>();
  return canvas ? canvas->GetCoveredSize() : Engine::Get().GetScreenSize();
}

}  // namespace

MERIDIAN_COMPONENT(ScalingLayer);

void ScalingLayer::Describe(Schema<ScalingLayer>& schema) {
  schema.Field("AspectRatioError", &ScalingLayer::AspectRatioError);
  schema.Field("_referenceAspectRatio", &ScalingLayer::_referenceAspectRatio);
  schema.Field("_matchWidthOnOblong", &ScalingLayer::_matchWidthOnOblong);
  schema.Field("_scaler", &ScalingLayer::_scaler);
}

void ScalingLayer::Awake() {
  Engine::Get().OnScreenChanged.AddListener(this, &ScalingLayer::Refit);
  Refit();
}

// Forced, so a changed screen is judged afresh whatever Optimize or Expand chose before.
void ScalingLayer::Refit() { Optimize(true); }

void ScalingLayer::Optimize(bool force) {
  if (!force && FitsWidth()) return;
  const bool isOblong = GetIsOblong();
  // With _matchWidthOnOblong false, an oblong screen matches the height and others the width; true
  // swaps the two.
  Fit(isOblong == _matchWidthOnOblong, isOblong ? kOblongDrop : 0);
}

void ScalingLayer::Expand(bool force) {
  if (force || FitsWidth()) Fit(false, 0);
}

bool ScalingLayer::GetIsOblong() const {
  const Vec2 screen = GetStageSize(Object());
  const float expectedHeight = _referenceAspectRatio.y * screen.x / _referenceAspectRatio.x;
  // For a 9:16 reference and a width of 1080 the expected height is 1920. With an error of 0.05, a
  // height of 1800 (0.9375) is oblong and 1850 (about 0.964) is not.
  return screen.y / expectedHeight < 1 - AspectRatioError;
}

bool ScalingLayer::FitsWidth() const { return IsZero(_scaler->GetMatchWidthOrHeight()); }

void ScalingLayer::Fit(bool width, float drop) {
  _scaler->SetMatchWidthOrHeight(width ? 0 : 1);
  const Vec2 screen = GetStageSize(Object());
  const Vec2 reference = _scaler->GetReferenceResolution();
  const Vec2 size = width ? Vec2(reference.x, reference.x * screen.y / screen.x)
                          : Vec2(reference.y * screen.x / screen.y, reference.y);
  // A background of the reference's height, standing on the area's bottom edge, still reaches the
  // top of the screen.
  const float lowered = std::min(size.y * drop, std::max(reference.y - size.y, 0.f));
  // The new area is stored before listeners run, so GetRect already agrees with the event. The
  // first fit has an empty former area and raises none, which also spares FollowArea a division by
  // zero.
  const Rect former = std::exchange(_rect, {-size.x / 2, -size.y / 2 - lowered, size.x, size.y});
  if (!former.IsEmpty() && former != _rect) OnAreaChanged.Invoke(former, _rect);
}

}  // namespace meridian::story
