// The attributes that place an object, which any element of a template may carry.

#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

struct AnchorPreset {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

// "bottom-left" is (0, 0) and "top-right" is (1, 1). Where min and max agree on an axis, the
// object is pinned to that point; where they differ, as x does in "top-stretch", it spans the
// distance between them.
constexpr AnchorPreset kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"top-stretch", {0, 1}, {1, 1}},
    {"bottom-stretch", {0, 0}, {1, 0}},     {"left-stretch", {0, 0}, {0, 1}},
    {"right-stretch", {1, 0}, {1, 1}},      {"stretch-x", {0, 0.5f}, {1, 0.5f}},
    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
};

void Anchor(GameObject& object, const FieldValue& value) {
  const auto* preset = std::ranges::find(kAnchors, value.Text(), &AnchorPreset::name);
  if (preset == std::end(kAnchors)) value.Fail("unknown anchor \"" + value.Text() + "\"");
  object.SetAnchors(preset->min, preset->max);
  // Puts the pivot midway between the anchors: "top-stretch", from (0, 1) to (1, 1), pivots at
  // (0.5, 1). This replaces any earlier pivot, so a "pivot" attribute must be applied after
  // "anchor" to count.
  object.SetPivot((preset->min + preset->max) / 2.f);
}

template <auto Member>
void SetMember(GameObject& object, const FieldValue& value) {
  // The placement is fetched, changed in one member and set whole, so its other members keep their
  // values.
  Placement placement = object.GetPlacement();
  placement.*Member = ReadField<std::decay_t<decltype(placement.*Member)>>(value);
  object.SetPlacement(placement);
}

// Axis 0 is x and 1 is y. Applied after "pos", "x" replaces one coordinate and keeps the other;
// applied before it, "x" is lost.
template <auto Member, int Axis>
void SetAxis(GameObject& object, const FieldValue& value) {
  Placement placement = object.GetPlacement();
  (placement.*Member)[Axis] = ReadField<float>(value);
  object.SetPlacement(placement);
}

void Scale(GameObject& object, const FieldValue& value) {
  // One number scales both axes, so "2" gives (2, 2, 1).
  object.SetLocalScale({ReadField<Vec2>(value), 1});
}

void Rotate(GameObject& object, const FieldValue& value) {
  const auto degrees = value.AsNumbers(1, 3);
  // A lone number turns about z, so "90" gives (0, 0, 90); "10 20" goes through the Vec3 reader
  // and gives (10, 20, 0).
  object.SetLocalEulerAngles(degrees.size() == 1 ? Vec3(0, 0, degrees[0]) : ReadField<Vec3>(value));
}

// Constructing an entry registers it, so the table does its work during static initialisation.
const ObjectAttribute kAttributes[] = {
    {"anchor", Anchor},
    {"fill", [](GameObject& object, const FieldValue& v) { object.Stretch(ReadField<Insets>(v)); }},
    {"anchorMin", SetMember<&Placement::anchorMin>},
    {"anchorMax", SetMember<&Placement::anchorMax>},
    {"pivot", SetMember<&Placement::pivot>},
    {"pos", SetMember<&Placement::anchoredPosition>},
    {"x", SetAxis<&Placement::anchoredPosition, 0>},
    {"y", SetAxis<&Placement::anchoredPosition, 1>},
    {"z", SetMember<&Placement::z>},
    {"size", SetMember<&Placement::sizeDelta>},
    {"width", SetAxis<&Placement::sizeDelta, 0>},
    {"height", SetAxis<&Placement::sizeDelta, 1>},
    {"scale", Scale},
    {"rotation", Rotate},
    {"name", [](GameObject& object, const FieldValue& v) { object.SetName(v.Text()); }},
    {"active", [](GameObject& object, const FieldValue& v) { object.SetActive(v.AsBool()); }},
    {"layer", [](GameObject& object, const FieldValue& v) { object.SetLayer(ReadField<int>(v)); }},
};

}  // namespace
}  // namespace meridian
