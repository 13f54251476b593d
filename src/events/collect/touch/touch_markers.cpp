/*
 * Places the touch markers of a stage, makes them pulse, passes their touches on and plays a burst
 * where one was hit. The controller picks random places from the stored list, creates a marker at
 * each and relays every marker's `Touched` through its single `OnTouchEvent`. A removed marker is
 * flagged as dying at once but may stay on screen while it fades, so touches, counting and random
 * removal all go by that flag and not by what is still in the hierarchy.
 */
#include "events/collect/touch/touch_markers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/engine/game_object_extension.h"
#include "foundation/sampling.h"
#include "platform/animation/particle_system.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/tween/tween.h"
#include "ui/fades.h"

namespace meridian::collect_event::touch_game {

MERIDIAN_COMPONENT(TouchMarker);
MERIDIAN_COMPONENT(TouchMarkerController);
MERIDIAN_COMPONENT(TouchGameMarkerEffect);

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kKnee = 0.92f;

}  // namespace

void MinMax::Describe(Schema<MinMax>& schema) {
  schema.Field("Min", &MinMax::Min);
  schema.Field("Max", &MinMax::Max);
  schema.Field("LowerClamp", &MinMax::LowerClamp);
  schema.Field("HigherClamp", &MinMax::HigherClamp);
}

float MinMax::DiodeClip(float radian) const {
  // Sine runs from -1 to 1 and is mapped onto Min to Max: with 0.2 and 1, radian 0 gives 0.6 and a
  // quarter turn gives 1. `LowerClamp` must not exceed `HigherClamp`, or `std::clamp` is
  // undefined.
  return std::clamp(Min + (Max - Min) * 0.5f * (std::sin(radian) + 1), LowerClamp, HigherClamp);
}

float MinMax::DiodeClipAndRoundOff(float radian) const {
  // The share of the swing: 0 at the trough, 0.5 at radian 0 and 1 at the peak.
  const float t = (std::sin(radian) + 1) * 0.5f;
  float value = Min + t * (Max - Min);
  const float knee = HigherClamp * kKnee;
  if (value > knee) value = knee + t * (HigherClamp - knee);
  return std::clamp(value, LowerClamp, HigherClamp);
}

void TouchMarker::Describe(Schema<TouchMarker>& schema) {
  schema.Field("_image", &TouchMarker::_image);
  schema.Optional("_particle", &TouchMarker::_particle);
  schema.Field("_alpha", &TouchMarker::_alpha);
  schema.Field("_size", &TouchMarker::_size);
  schema.Field("_velocityMin", &TouchMarker::_velocityMin);
  schema.Field("_velocityMax", &TouchMarker::_velocityMax);
}

Routine TouchMarker::Start() {
  // A random phase keeps the markers from pulsing in step. Between 0 and pi the sine is not
  // negative, so a marker starts in the upper half of its pulse.
  _radian = Random::Range(0.f, std::nextafter(std::numbers::pi_v<float>, 4.f));
  // In radians per second: the default range of 3 to 5 makes one pulse last about 2.1 to 1.3
  // seconds.
  _velocity = Random::Range(_velocityMin, _velocityMax);
  const Vec2 spriteSize = _image->GetSprite().GetSize();
  // The base size is taken once, because `Update` overwrites the image's size and scaling from
  // that would compound. A sprite without width falls back to the size set on the image.
  _imageSize = spriteSize.x > 0 ? spriteSize : _image->Object().GetSize();
  co_return;
}

void TouchMarker::Update() {
  // A dying marker's colour belongs to its fade, which the pulse would otherwise overwrite. The
  // size is zero until `Start` has run.
  if (_dying || _imageSize.x <= 0) return;
  // Wrapping at a full turn leaves the sine unchanged and keeps the angle small enough for float
  // precision.
  _radian = std::fmod(_radian + Time::Delta() * _velocity, kTwoPi);
  _image->Object().SetSize(_imageSize * _size.DiodeClipAndRoundOff(_radian));
  _image->SetColor(Color(1, 1, 1, _alpha.DiodeClip(_radian)));
}

void TouchMarker::OnPointerDown(const PointerEvent&) {
  // A fading marker is still on screen, and without this check a second tap on it would count
  // again.
  if (!_dying) Touched.Invoke(this);
}

void TouchMarker::SetPosition(float x, float y, float degree) {
  Object().SetLocalPosition(Vec3(x, y, 0));
  Object().SetLocalEulerAngles(Vec3(0, 0, degree));
}

void TouchMarker::DestroySelf(bool cancelEffect) {
  // Set before either way out, so the marker stops counting as live even if the object lingers for
  // a while.
  _dying = true;
  if (cancelEffect) return Object().Destroy();
  // The tween's callbacks hold their own references and do not go through `this`.
  const Ref<Image> image = _image;
  const Ref<GameObject> self = &Object();
  Tween::To(
      image, [image] { return image->GetColor().a; },
      [image](float alpha) {
        // The fade starts from whatever alpha the pulse had reached. Scale is 2 minus alpha, so
        // the image grows as it vanishes: 1.5 at alpha 0.5 and 2 at the end.
        image->SetColor(Color(1, 1, 1, alpha));
        image->Object().SetLocalScale(Vec3(2 - alpha, 2 - alpha, 1));
      },
      0.f, FadeSeconds)
      .OnComplete({self, [self] { self->Destroy(); }});
}

void TouchMarker::ShowLastEffect(bool show) {
  if (!_dying && _particle) _particle->SetActive(show);
}

void TouchMarkerController::Describe(Schema<TouchMarkerController>& schema) {
  schema.Field("_touchObjectPrefab", &TouchMarkerController::_touchObjectPrefab);
  schema.Field("_canvasGroup", &TouchMarkerController::_canvasGroup);
  schema.Field("_markersRoot", &TouchMarkerController::_markersRoot);
}

// The canvas group itself holds the state, so there is no second flag to keep in step. Disabled
// markers stay visible and go on pulsing.
bool TouchMarkerController::Enabled() const { return _canvasGroup->BlocksRaycasts(); }

void TouchMarkerController::SetEnabled(bool enabled) { _canvasGroup->SetBlocksRaycasts(enabled); }

void TouchMarkerController::CreateMarkers(std::vector<Stage::Marker> markers,
                                          int numRequiredTouches) {
  // The full list is kept so that `RestoreMarkers` can draw a new selection from it later.
  _markers = std::move(markers);
  RestoreMarkers(numRequiredTouches);
}

void TouchMarkerController::RestoreMarkers(int numRequiredTouches) {
  // Five touches with three listed places give three markers, and a negative number gives none.
  const int count = std::clamp(numRequiredTouches, 0, static_cast<int>(_markers.size()));
  for (const Stage::Marker& marker : Sample(_markers, count)) {
    CreateMarker(marker.x, marker.y, marker.rotation);
  }
  // Assigned and not added, so markers left from an earlier round are not included. Remove those
  // before restoring.
  _numMarkers = count;
}

void TouchMarkerController::CreateMarker(float x, float y, float rotationDegree) {
  const Ref<TouchMarker> marker =
      InstantiateComponent<TouchMarker>(_touchObjectPrefab, _markersRoot);
  if (!marker) return;
  marker->SetPosition(x, y, rotationDegree);
  marker->Touched.AddListener(this, &TouchMarkerController::NotifyMarkerTouch);
}

void TouchMarkerController::NotifyMarkerTouch(Ref<TouchMarker> marker) {
  // Lets a listener subscribe once to the controller instead of to every marker as it is created.
  OnTouchEvent.Invoke(marker);
}

std::vector<Ref<TouchMarker>> TouchMarkerController::LiveMarkers() const {
  std::vector<Ref<TouchMarker>> live;
  for (const Ref<TouchMarker>& marker : _markersRoot->GetComponentsInChildren<TouchMarker>()) {
    if (!marker->IsDying()) live.push_back(marker);
  }
  return live;
}

void TouchMarkerController::Remove(Ref<TouchMarker> marker) {
  // Removing the same marker twice would otherwise lower the count twice and start a second fade.
  if (marker->IsDying()) return;
  _numMarkers = std::max(0, _numMarkers - 1);
  marker->DestroySelf(false);
}

void TouchMarkerController::Remove(int removeCount, bool cancelEffect) {
  // Only live markers count: a fading one is already gone for the player.
  const std::vector<Ref<TouchMarker>> chosen = Sample(LiveMarkers(), removeCount);
  // Subtracts what was really chosen, which may be fewer than `removeCount` when not enough live
  // markers are left.
  _numMarkers = std::max(0, _numMarkers - static_cast<int>(chosen.size()));
  for (const Ref<TouchMarker>& marker : chosen) marker->DestroySelf(cancelEffect);
}

void TouchMarkerController::RemoveAll() {
  for (const Ref<TouchMarker>& marker : _markersRoot->GetComponentsInChildren<TouchMarker>()) {
    // Fading markers are included: they too are destroyed at once, without waiting for their fade
    // to end.
    marker->DestroySelf(true);
  }
}

void TouchMarkerController::UpdateMarkerEffect(bool isLast) {
  // False changes nothing; it does not switch off an effect that is already showing.
  if (!isLast) return;
  for (const Ref<TouchMarker>& marker : _markersRoot->GetComponentsInChildren<TouchMarker>()) {
    marker->ShowLastEffect(true);
  }
}

Routine TouchMarkerController::HideMarkers() {
  // Starts from the group's present alpha, so there is no jump if it is already partly faded. The
  // markers themselves are neither removed nor disabled.
  co_await FadeAlpha(_canvasGroup, _canvasGroup->GetAlpha(), 0, HideSeconds);
}

void TouchGameMarkerEffect::TouchParticle::Describe(Schema<TouchParticle>& schema) {
  schema.Field("Code", &TouchParticle::Code);
  schema.Field("Particle", &TouchParticle::Particle);
}

void TouchGameMarkerEffect::Describe(Schema<TouchGameMarkerEffect>& schema) {
  schema.Field("_particlePatterns", &TouchGameMarkerEffect::_particlePatterns);
}

void TouchGameMarkerEffect::Show(const std::string& code, Vec2 position) {
  std::vector<TouchParticle> patterns;
  for (const TouchParticle& pattern : _particlePatterns) {
    // Several entries may share a code, and one of them is then picked at random. A code without
    // an entry shows nothing.
    if (pattern.Code == code) patterns.push_back(pattern);
  }
  const auto chosen = Sample(patterns);
  if (!chosen || !chosen->Particle) return;
  // The entry's one particle system is moved and played again, not copied, so the position has to
  // be set before `Play`. It is local to the particle's parent.
  chosen->Particle->Object().SetLocalPosition(Vec3(position.x, position.y, 0));
  chosen->Particle->Play();
}

}  // namespace meridian::collect_event::touch_game
