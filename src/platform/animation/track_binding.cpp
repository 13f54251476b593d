/*
 * Joins one clip track to a scene object and writes the sampled curve to it. The constructor finds
 * the target and settles the route once: a setter from the numeric table, or text for the active
 * flag or a component's field. `Apply` then samples by that route and passes on changes alone,
 * which it detects from the last number or text that it stored. `Release` uses the same stored
 * number to undo a shift.
 */
#include "platform/animation/track_binding.h"

#include <fmt/format.h>

#include "foundation/log.h"
#include "platform/graphics/canvas_group.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template_file.h"

namespace meridian {
namespace {

/// Sets `Count` components of a vector of the placement, from component `First` on.
template <auto Member, int First, int Count = 1>
void Place(GameObject& object, Vec4 value) {
  // The whole placement is read and written back, so the components that are not named keep their
  // values. A single number arrives in `value[0]` whatever it sets: "height" puts `value[0]` into
  // `sizeDelta[1]`.
  Placement placement = object.GetPlacement();
  for (int i = 0; i < Count; ++i) (placement.*Member)[First + i] = value[i];
  object.SetPlacement(placement);
}

template <int Axis>
void Shift(GameObject& object, Vec4 distance) {
  Vec2 position = object.GetAnchoredPosition();
  position[Axis] += distance.x;
  object.SetAnchoredPosition(position);
}

void SetAlpha(GameObject& object, Vec4 value) {
  object.GetOrAddComponent<CanvasGroup>()->SetAlpha(value.x);
}

struct NumericProperty {
  std::string_view name;
  TrackBinding::Setter set;
  // The setter then gets the step since the last value instead of the value itself.
  bool isOffset = false;
};

constexpr NumericProperty kNumericProperties[] = {
    {"pos", Place<&Placement::anchoredPosition, 0, 2>},
    {"x", Place<&Placement::anchoredPosition, 0>},
    {"y", Place<&Placement::anchoredPosition, 1>},
    {"dx", Shift<0>, true},
    {"dy", Shift<1>, true},
    {"size", Place<&Placement::sizeDelta, 0, 2>},
    {"width", Place<&Placement::sizeDelta, 0>},
    {"height", Place<&Placement::sizeDelta, 1>},
    {"scale", Place<&Placement::scale, 0, 2>},
    {"scaleX", Place<&Placement::scale, 0>},
    {"scaleY", Place<&Placement::scale, 1>},
    {"rotationX", Place<&Placement::rotation, 0>},
    {"rotationY", Place<&Placement::rotation, 1>},
    {"rotation", Place<&Placement::rotation, 2>},
    {"alpha", SetAlpha},
};

[[noreturn]] void Fail(const ClipTrack& track, std::string_view message) {
  throw TemplateError(fmt::format("{}: {}", track.origin, message));
}

Ref<GameObject> FindTarget(const ClipTrack& track, GameObject& root) {
  // A path without names means the root. Each name is sought below the object found before it,
  // with no second try from another object of the same name.
  Ref<GameObject> target = root;
  for (const std::string& name : SplitWords(track.target, "/")) {
    target = target->FindDescendant(name);
    if (!target) Fail(track, fmt::format("unknown target \"{}\"", track.target));
  }
  return target;
}

/// The first component that has the field, of the given type if one is named.
Ref<Component> FindOwner(GameObject& object, std::string_view typeName, std::string_view field) {
  for (const auto& component : object.Components()) {
    const TypeInfo* type = FindComponentType(*component);
    if (!type || (!typeName.empty() && type->name != typeName)) continue;
    // "enabled" is accepted without a declared field, so when no type is named it goes to the
    // first component with a known type.
    if (field == "enabled" || type->FindField(field)) return component.get();
  }
  return {};
}

}  // namespace

TrackBinding::TrackBinding(const ClipTrack& track, GameObject& root,
                           std::shared_ptr<const AssetSource> source)
    : _track(&track), _source(std::move(source)), _target(FindTarget(track, root)) {
  const std::string& property = track.property;
  const auto* numeric = std::ranges::find(kNumericProperties, property, &NumericProperty::name);
  if (numeric != std::end(kNumericProperties)) {
    if (track.curve.GetKind() != Curve::Kind::Numbers) Fail(track, property + " takes numbers");
    _setter = numeric->set;
    _isOffset = numeric->isOffset;
  } else if (property != "active") {
    // The first dot alone splits the name, so "A.b.c" is the field "b.c" of type "A". For "active"
    // this branch is skipped, and the empty `_field` tells `ApplyText` to switch the object.
    const size_t dot = property.find('.');
    const bool namesType = dot != property.npos;
    _field = namesType ? property.substr(dot + 1) : property;
    _component = FindOwner(*_target, namesType ? property.substr(0, dot) : "", _field);
    if (!_component) Fail(track, fmt::format("{} has no \"{}\"", _target->GetName(), property));
  }
}

void TrackBinding::Apply(float time) {
  if (!_target) return;
  if (_setter) return ApplyNumbers(_track->curve.Sample(time));
  const auto text = _track->curve.SampleText(time);
  if (!text || text == _lastText) return;
  _lastText = text;
  ApplyText(*text);
}

void TrackBinding::Release() {
  if (_isOffset && _target) ApplyNumbers(Vec4(0));
}

void TrackBinding::ApplyNumbers(Vec4 value) {
  const std::optional<Vec4> last = std::exchange(_lastValue, value);
  if (last == value) return;
  // If "dx" samples 10 and then 25, the object shifts by 10 and then by 15, which keeps any
  // movement from elsewhere. `Release` would then shift it by -25.
  _setter(*_target, _isOffset ? value - last.value_or(Vec4(0)) : value);
}

void TrackBinding::ApplyText(const std::string& text) {
  if (_field.empty()) return _target->SetActive(text == "true");
  if (!_component) return;
  try {
    SetField(*_component, _field, text, _source);
  } catch (const TemplateError& error) {
    // Dropping the component makes later texts stop at the check above, so a bad value is logged
    // once and not at each change.
    _component = {};
    LogError("{}: {}", _track->origin, error.what());
  }
}

}  // namespace meridian
