/*
 * Moves, shakes, scrolls and scales layers over time. Positions and curves are worked out in
 * StartInner, because they depend on where the layer stands when the effect begins; UpdateInner
 * then writes one value per frame from the elapsed duration. Most flushes push the duration to its
 * end and reuse UpdateInner, while the shakes put back their resting state. MoveEffect and
 * RotateShakeEffect show the layer first; the others leave its visibility alone.
 */
#include "story/driver/stage/effects/motion_effects.h"

#include <glm/trigonometric.hpp>

namespace meridian::story {
namespace {

// Measures against the master layer's rectangle, where PlaceImage uses that of the layer's parent.
Vec3 Resolve(const ImagePosition& position, NovelContext& context, const ILayer& layer) {
  return position.GetRealPosition(context.GetLayerManager().GetMasterLayer().GetRect(),
                                  Vec2(layer.GetOrigin()), layer.GetRect());
}

IEasingMap CurveOf(ZoomEffect::Type type) {
  switch (type) {
    case ZoomEffect::Type::ZoomIn:
      return Easing::EaseInSine();
    case ZoomEffect::Type::ZoomOut:
      return Easing::EaseOutSine();
    case ZoomEffect::Type::ZoomUpDown:
      return Easing::EaseSemiCircle();
  }
  // Reached only by a value outside the enumeration.
  return Easing::Linear();
}

}  // namespace

bool MoveEffect::StartInner(NovelContext& context, IRelocatableLayer& layer) {
  // Read here and not at construction, so the move begins where earlier effects left the layer.
  _start = layer.GetPosition();
  _end = {Vec2(Resolve(_imagePosition, context, layer)), _start.z};
  layer.Show();
  return true;
}

bool MoveEffect::UpdateInner(IRelocatableLayer& layer) {
  _duration.Update(Time::Delta());
  layer.SetPosition(Easing::Interpolate(_easingMap, _start, _end, _duration));
  return !_duration.IsFinished();
}

void MoveEffect::FlushInner(IRelocatableLayer& layer) {
  _duration.Flush();
  UpdateInner(layer);
}

bool BezierMoveEffect::StartInner(NovelContext& context, IRelocatableLayer& layer) {
  const auto resolve = [&](const std::optional<ImagePosition>& place) {
    return place ? Resolve(*place, context, layer) : layer.GetPosition();
  };
  // With only a halfway point given, both ends are the present position, so the layer goes out and
  // comes back.
  _catmull.emplace(resolve(_a), resolve(_b), resolve(_c));
  return true;
}

bool BezierMoveEffect::UpdateInner(IRelocatableLayer& layer) {
  _duration.Update(Time::Delta());
  layer.SetPosition(_catmull->GetPoint(_duration.Value));
  return !_duration.IsFinished();
}

void BezierMoveEffect::FlushInner(IRelocatableLayer& layer) {
  _duration.Flush();
  UpdateInner(layer);
}

RotateShakeEffect::RotateShakeEffect(std::string layerName, float degree, int count, float duration)
    : LayerEffectBase(std::move(layerName)),
      _radian(glm::radians(degree)),
      _count(count),
      _duration(duration) {}

bool RotateShakeEffect::StartInner(NovelContext&, ITransformableLayer& layer) {
  layer.Show();
  return true;
}

bool RotateShakeEffect::UpdateInner(ITransformableLayer& layer) {
  _duration.Update(Time::Delta());
  layer.SetRotation({0, 0, GetAngle()});
  if (_duration.IsFinished()) {
    _duration.Reset();
    // A round is counted off only after its fourth phase, so a count of 2 takes eight phases.
    // Stepping the state by one relies on the declared order of State, as does the table in
    // GetAngle.
    const bool roundIsOver = _state == State::RightToCenter;
    if (roundIsOver) --_count;
    _state = roundIsOver ? State::ToLeft : static_cast<State>(static_cast<int>(_state) + 1);
  }
  // Undoes the angle set above, so the layer ends upright. A count of 0 or less ends at the first
  // update.
  if (_count <= 0) FlushInner(layer);
  return _count > 0;
}

// The radians are taken as degrees, so what shows is the jolt of one degree in every second phase.
// Stories are timed and tuned to that.
float RotateShakeEffect::GetAngle() const {
  // For 10 degrees `_radian` is about 0.175, so the phases run from 0 to 0.175, 1 to 0.825, 0 to
  // -0.175 and -1 to -0.825.
  const float angle = _radian * _duration.Value;
  const float byState[] = {angle, 1 - angle, -angle, -1 - angle};
  return byState[static_cast<int>(_state)];
}

bool TranslateShakeEffect::StartInner(NovelContext&, IRelocatableLayer& layer) {
  _origin = layer.GetPosition();
  _gate.Start(_frequency);
  return true;
}

bool TranslateShakeEffect::UpdateInner(IRelocatableLayer& layer) {
  if (_duration) _duration->Update(Time::Delta());
  if (_duration && _duration->IsFinished()) {
    FlushInner(layer);
    return false;
  }
  _gate.Update();
  if (!_gate.Value()) return true;
  _gate.Clear();
  // Arms the gate again; left open, it would let a new displacement through on every frame.
  _gate.Start(_frequency);
  // Counted from the origin and not from the present position, so displacements do not add up to a
  // drift.
  layer.SetPosition(_origin + Vec3(NextDisplacement(), 0));
  return true;
}

Vec2 TranslateShakeEffect::NextDisplacement() {
  if (_rebound) return *std::exchange(_rebound, std::nullopt);
  // With a `_max` of 20 by 10, draws of 15 and 2 store (5, -3). This call returns (-5, 3) and the
  // next one (5, -3), which also empties the store.
  _rebound = Vec2{Random::Range(0.f, _max.x), Random::Range(0.f, _max.y)} - _max / 2.f;
  return -*_rebound;
}

bool UvScrollEffect::StartInner(NovelContext&, ITexturedLayer& layer) {
  layer.SetUvScrollVelocity(_velocity.x, _velocity.y);
  // False ends the effect before any update; the velocity stays with the layer.
  return false;
}

ZoomEffect::ZoomEffect(std::string layerName, Type zoomType, Vec3 start, Vec3 max, float duration)
    : ZoomEffect(std::move(layerName), start, max, duration, CurveOf(zoomType)) {}

bool ZoomEffect::UpdateInner(ITransformableLayer& layer) {
  _duration.Update(Time::Delta());
  layer.SetScale(Easing::Interpolate(_easingMap, _start, _end, _duration));
  return !_duration.IsFinished();
}

void ZoomEffect::FlushInner(ITransformableLayer& layer) {
  _duration.Flush();
  UpdateInner(layer);
}

}  // namespace meridian::story
