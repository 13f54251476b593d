/*
 * Settles the sizes and positions of objects that layouts control. A change climbs to the topmost
 * object that no layout places and queues it; `FlushLayouts` later rebuilds each queued root,
 * fitting it to its content and then arranging from the top down. `LayoutElement` does the
 * measuring and keeps a given size apart from a driven one, while `LayoutGroup` chooses the
 * children and converts offsets to positions. All share one `LayoutQueue`, whose pass number
 * outdates old measurements and whose `rebuilding` stops a rebuild from queueing itself.
 */
#include "platform/controls/layout/layout.h"

#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"

namespace meridian {

// One enum serves both axes, so "Left" and "Top" are the same value.
static EnumNames<LayoutGroup::Alignment> NamesOf(LayoutGroup::Alignment) {
  using enum LayoutGroup::Alignment;
  return {{"Left", Start},    {"Top", Start}, {"Center", Center},
          {"Middle", Center}, {"Right", End}, {"Bottom", End}};
}

namespace {

/// Smaller differences in size are rounding.
constexpr float kSizeTolerance = 0.01f;
/// Each round settles the layouts that the previous one resized through plain objects.
constexpr int kMaxRounds = 16;

struct LayoutQueue {
  // Holds each root once. A reference may have become null by the time of the flush.
  std::vector<Ref<GameObject>> dirtyRoots;
  /// What this one's own rebuild changes does not make it dirty again.
  Ref<GameObject> rebuilding;
  /// Measurements hold for one rebuild.
  std::uint64_t pass = 0;
};

const LaunchHook kSettleEachFrame(LaunchHook::When::EngineCreated, [] {
  Engine::Get().On(Phase::Layout).AddListener(Owner::App(), FlushLayouts);
});

// A disabled component counts as absent, so switching a layout off releases its children.
template <class T>
T* FindEnabled(const GameObject& object) {
  T* component = object.GetComponent<T>().Get();
  return component && component->IsEnabled() ? component : nullptr;
}

bool IsPlacedByParent(const GameObject& object) {
  const LayoutGroup* group =
      object.GetParent() ? FindEnabled<LayoutGroup>(*object.GetParent()) : nullptr;
  return group && group->Places(object);
}

bool HasOwnLayout(const GameObject& object) {
  return FindEnabled<LayoutGroup>(object) || FindEnabled<SizeFitter>(object);
}

// Climbs as long as an enabled group places the object. An ignored child or a backdrop is
// therefore a root of its own, even inside another layout.
GameObject& FindLayoutRoot(GameObject& object) {
  return IsPlacedByParent(object) ? FindLayoutRoot(*object.GetParent()) : object;
}

// No layout places a root, so it has to find its own size. An axis that does not fit its content
// keeps the current size.
void FitToContent(GameObject& root) {
  LayoutElement& element = *root.GetOrAddComponent<LayoutElement>();
  const SizeFitter* fitter = FindEnabled<SizeFitter>(root);
  const auto fits = [&](int axis) {
    if (fitter && (axis == 0 ? fitter->FitsWidth() : fitter->FitsHeight())) return true;
    // Stretched anchors already give a size, so only a size fitter overrules them.
    return element.IsAutomatic(axis) && !element.IsStretched(axis);
  };
  Vec2 size = root.GetSize();
  if (fits(0)) size.x = element.MeasureWidth();
  // Height comes second because content may need more of it at a smaller width.
  if (fits(1)) size.y = element.MeasureHeight(size.x);
  if (fits(0) || fits(1)) element.Drive(size);
}

void ArrangeDown(GameObject& object) {
  LayoutGroup* group = FindEnabled<LayoutGroup>(object);
  if (!group) return;
  // The parent goes first: a child's group arranges within the size that this call gives it.
  group->Arrange();
  for (const Ref<GameObject>& child : object.GetChildren()) {
    if (group->Places(*child)) ArrangeDown(*child);
  }
}

void RebuildRoot(GameObject& root) {
  if (!HasOwnLayout(root)) return;
  LayoutQueue& queue = Service<LayoutQueue>();
  // Rebuilds can nest, so the outer root is put back at the end. Without that, the rest of the
  // outer rebuild would queue its own root again.
  const Ref<GameObject> outer = std::exchange(queue.rebuilding, root);
  // Sizes measured in an earlier pass may be out of date by now.
  ++queue.pass;
  RunGuarded([&] {
    FitToContent(root);
    ArrangeDown(root);
  });
  queue.rebuilding = outer;
}

void RebuildRootsBelow(GameObject& object) {
  for (const Ref<GameObject>& child : object.GetChildren()) {
    // An inactive child is not placed by its parent, so it gets a rebuild of its own here.
    if (!IsPlacedByParent(*child)) RebuildRoot(*child);
    RebuildRootsBelow(*child);
  }
}

void AddBounds(const GameObject& object, const GameObject& space, std::optional<Rect>& bounds) {
  for (const Vec3& corner : object.GetWorldCorners()) {
    // Corners are converted one by one, so a rotated rectangle is covered by the upright box
    // around it.
    const Vec2 point = space.InverseTransformPoint(corner);
    const Rect dot = Rect::FromCorners(point, point);
    bounds = bounds ? bounds->Union(dot) : dot;
  }
  for (const auto& child : object.Children()) {
    if (child->IsActive()) AddBounds(*child, space, bounds);
  }
}

LayoutElement& ElementOf(GameObject& object) { return *object.GetOrAddComponent<LayoutElement>(); }

template <int kAxis, bool kIsMax>
void ReadLimit(GameObject& object, const FieldValue& value) {
  LayoutElement& element = ElementOf(object);
  (kIsMax ? element.MaxSize : element.MinSize)[kAxis] = ReadField<float>(value);
}

const ObjectAttribute kAttributes[] = {
    {"grow", [](GameObject& object,
                const FieldValue& value) { ElementOf(object).SetGrow(ReadField<float>(value)); }},
    {"ignoreLayout", [](GameObject& object,
                        const FieldValue& value) { ElementOf(object).SetIgnored(value.AsBool()); }},
    {"minWidth", ReadLimit<0, false>},
    {"minHeight", ReadLimit<1, false>},
    {"maxWidth", ReadLimit<0, true>},
    {"maxHeight", ReadLimit<1, true>},
};

}  // namespace

MERIDIAN_COMPONENT(LayoutElement);
MERIDIAN_COMPONENT(SizeFitter);

void RebuildLayout(GameObject& root) {
  // The layout around `root` may decide its size, so it comes before the separate layouts inside.
  RebuildRoot(FindLayoutRoot(root));
  RebuildRootsBelow(root);
}

void FlushLayouts() {
  LayoutQueue& queue = Service<LayoutQueue>();
  // A listener may call this in the middle of a rebuild, when sizes are only partly settled.
  if (queue.rebuilding) return;
  for (int round = 0; round < kMaxRounds && !queue.dirtyRoots.empty(); ++round) {
    // Taking the whole list first sends roots that are marked during this round to the next one.
    // What is left after the last round stays queued for the next flush.
    for (const Ref<GameObject>& root : std::exchange(queue.dirtyRoots, {})) {
      // The root is looked up again because a layout may have started to place the object since it
      // was marked.
      if (root && root->IsActiveInHierarchy()) RebuildRoot(FindLayoutRoot(*root));
    }
  }
}

void MarkLayoutDirty(GameObject& object) {
  LayoutQueue& queue = Service<LayoutQueue>();
  const Ref<GameObject> root = FindLayoutRoot(object);
  if (root == queue.rebuilding) return;
  if (std::ranges::find(queue.dirtyRoots, root) == queue.dirtyRoots.end()) {
    queue.dirtyRoots.push_back(root);
  }
}

Rect GetSubtreeBounds(const GameObject& root, const GameObject& space) {
  std::optional<Rect> bounds;
  AddBounds(root, space, bounds);
  // The corners of `root` are added before any child, so there is a value even without children.
  return *bounds;
}

void LayoutElement::Describe(Schema<LayoutElement>& schema) {
  schema.Field("grow", &LayoutElement::_grow);
  schema.Field("ignored", &LayoutElement::_ignored);
  schema.Field("minSize", &LayoutElement::MinSize);
  schema.Field("maxSize", &LayoutElement::MaxSize);
  // So that the copy of an object that was laid out still knows which sizes were its own.
  schema.Field("_given", &LayoutElement::_given);
  schema.Field("_drivenDelta", &LayoutElement::_drivenDelta);
}

void LayoutElement::SetGrow(float grow) {
  _grow = grow;
  if (IsActiveAndEnabled()) MarkLayoutDirty(Object());
}

void LayoutElement::SetIgnored(bool ignored) {
  _ignored = ignored;
  if (!IsActiveAndEnabled()) return;
  MarkLayoutDirty(Object());
  // An ignored object is its own root, so marking it does not reach the siblings that must close
  // or open the gap.
  if (Object().GetParent()) MarkLayoutDirty(*Object().GetParent());
}

bool LayoutElement::IsAutomatic(int axis) {
  // A size that was set since the last look has to count before `_given` is read.
  NoteGivenSize();
  if (_given[axis] <= 0) return true;
  const SizeFitter* fitter = FindEnabled<SizeFitter>(Object());
  return fitter && (axis == 0 ? fitter->FitsWidth() : fitter->FitsHeight());
}

bool LayoutElement::IsStretched(int axis) const {
  return Object().GetAnchorMin()[axis] != Object().GetAnchorMax()[axis];
}

bool LayoutElement::IsText() const { return FindEnabled<Text>(Object()) != nullptr; }

bool LayoutElement::IsPicture() {
  const Image* image = FindEnabled<Image>(Object());
  // A sprite with a border is made to stretch, so its own size says nothing about the size wanted.
  if (!image || !image->GetSprite() || image->GetSprite().GetBorder() != Insets()) return false;
  return IsAutomatic(0) && IsAutomatic(1) && _grow == 0 && !FindEnabled<LayoutGroup>(Object());
}

bool LayoutElement::HasContent() {
  return IsText() || IsPicture() || FindEnabled<LayoutGroup>(Object());
}

float LayoutElement::MeasureWidth() {
  if (!IsAutomatic(0)) return _given.x;
  std::optional<float>& width = GetMeasured().width;
  if (width) return *width;
  float preferred = 0;
  if (LayoutGroup* group = FindEnabled<LayoutGroup>(Object())) {
    preferred = group->GetPreferredWidth();
  } else if (IsText() || IsPicture()) {
    // Rounds up so that a fraction is not cut off: 80.2 becomes 81.
    preferred = std::ceil(GetComponent<Graphic>()->GetPreferredWidth());
  }
  return width.emplace(Limit(0, preferred));
}

float LayoutElement::MeasureHeight(float width) {
  if (!IsAutomatic(1)) return _given.y;
  // Only the latest width is remembered; asking for another one measures again and replaces it.
  std::optional<Vec2>& size = GetMeasured().heightForWidth;
  if (size && size->x == width) return size->y;
  float preferred = 0;
  if (LayoutGroup* group = FindEnabled<LayoutGroup>(Object())) {
    preferred = group->GetPreferredHeight(width);
  } else if (IsText() || IsPicture()) {
    preferred = std::ceil(GetComponent<Graphic>()->GetPreferredHeight(width));
  }
  return size.emplace(width, Limit(1, preferred)).y;
}

float LayoutElement::Limit(int axis, float size) const {
  // The minimum wins over a smaller maximum: with a minimum of 80 and a maximum of 50, a size of
  // 60 becomes 80.
  return std::max(MinSize[axis], std::min(size, MaxSize[axis]));
}

void LayoutElement::Drive(Vec2 size) {
  // Saves a size that someone else has set before it is overwritten below.
  NoteGivenSize();
  // On a stretched axis the delta is added to the span of the anchors. With a delta of -20 and a
  // size of 180 the span is 200, so a wanted size of 150 gives -50.
  const Vec2 delta = Object().GetSizeDelta() + size - Object().GetSize();
  // Stored before the object changes, so that `OnRectChanged` finds no difference and does not
  // take the driven size for a given one.
  _drivenDelta = {IsStretched(0) ? delta.x : size.x, IsStretched(1) ? delta.y : size.y};
  Object().SetSizeDelta(_drivenDelta);
}

void LayoutElement::Awake() {
  if (const Ref<Graphic> graphic = GetComponent<Graphic>()) {
    graphic->OnPreferredSizeChanged.AddListener(this, [this] {
      // With both sizes given, new content cannot change the layout.
      if (IsActiveAndEnabled() && (IsAutomatic(0) || IsAutomatic(1))) MarkLayoutDirty(Object());
    });
  }
}

void LayoutElement::OnRectChanged() {
  if (NoteGivenSize()) MarkLayoutDirty(Object());
}

bool LayoutElement::NoteGivenSize() {
  const Vec2 delta = Object().GetSizeDelta();
  bool changed = false;
  for (const int axis : {0, 1}) {
    if (std::abs(delta[axis] - _drivenDelta[axis]) < kSizeTolerance) continue;
    // The delta of a stretched axis is a margin and not a size, so the axis counts as having none
    // given.
    _given[axis] = IsStretched(axis) ? 0 : delta[axis];
    // Makes the next call compare with this value, so that one change is reported once.
    _drivenDelta[axis] = delta[axis];
    changed = true;
  }
  return changed;
}

LayoutElement::Measured& LayoutElement::GetMeasured() {
  const LayoutQueue& queue = Service<LayoutQueue>();
  // Outside a rebuild nothing announces a change of content, so each call starts with an empty
  // record.
  if (_measured.pass != queue.pass || !queue.rebuilding) _measured = {.pass = queue.pass};
  return _measured;
}

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
  schema.Field("padding", &LayoutGroup::_padding);
  schema.Field("spacing", &LayoutGroup::_spacing);
  schema.Field("align", &LayoutGroup::_align);
  schema.Field("valign", &LayoutGroup::_valign);
}

void LayoutGroup::SetPadding(const Insets& padding) {
  _padding = padding;
  MarkLayoutDirty(Object());
}

void LayoutGroup::SetSpacing(Vec2 spacing) {
  _spacing = spacing;
  MarkLayoutDirty(Object());
}

void LayoutGroup::SetAlignment(Alignment horizontal, Alignment vertical) {
  _align = horizontal;
  _valign = vertical;
  MarkLayoutDirty(Object());
}

bool LayoutGroup::Places(const GameObject& child) const {
  if (!child.IsActive()) return false;
  const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
  if (element && element->IsIgnored()) return false;
  // A positive `grow` asks for a share of the layout, so it outweighs anchors that would make the
  // child a backdrop.
  return (element && element->GetGrow() > 0) || !IsBackdrop(child.GetPlacement());
}

void LayoutGroup::OnEnable() { MarkLayoutDirty(Object()); }

void LayoutGroup::OnDisable() {
  // When the whole object goes inactive there is nothing left to arrange; this is for a group that
  // is switched off alone.
  if (Object().IsActiveInHierarchy()) MarkLayoutDirty(Object());
}

void LayoutGroup::OnRectChanged() { MarkLayoutDirty(Object()); }

void LayoutGroup::OnChildrenChanged() { MarkLayoutDirty(Object()); }

std::vector<LayoutElement*> LayoutGroup::GetElements() const {
  std::vector<LayoutElement*> elements;
  for (const auto& child : Object().Children()) {
    // A child without a `LayoutElement` gets one here, so callers can measure and drive every
    // entry.
    if (Places(*child)) elements.push_back(&ElementOf(*child));
  }
  return elements;
}

Vec2 LayoutGroup::GetInnerSize() const {
  return Object().GetSize() - Vec2(_padding.Horizontal(), _padding.Vertical());
}

float LayoutGroup::GetAlignment(int axis, Alignment unset) const {
  // Depends on the order of the enum: 0, 1 and 2 become 0, 0.5 and 1.
  return static_cast<float>((axis == 0 ? _align : _valign).value_or(unset)) / 2;
}

void LayoutGroup::Place(LayoutElement& element, Vec2 offset, Vec2 size) const {
  element.Drive(size);
  GameObject& child = element.Object();
  const Rect& rect = Object().GetRect();
  // Offsets run down while the rectangle's y runs up. With the top at 100, a padding of 10, an
  // offset of 20 and a height of 30, the lower edge is at 40.
  const Vec2 bottomLeft{rect.x + _padding.left + offset.x,
                        rect.Max().y - _padding.top - offset.y - size.y};
  // A position refers to the pivot, so the pivot's share of the size is added to the corner.
  const Vec3 position{bottomLeft + size * child.GetPivot(), child.GetPlacement().z};
  child.SetLocalPosition(position);
}

void SizeFitter::Describe(Schema<SizeFitter>& schema) {
  schema.Field("horizontal", &SizeFitter::_horizontal);
  schema.Field("vertical", &SizeFitter::_vertical);
}

void SizeFitter::SetFit(bool width, bool height) {
  _horizontal = width;
  _vertical = height;
  MarkLayoutDirty(Object());
}

void SizeFitter::OnEnable() { MarkLayoutDirty(Object()); }

// A size set from outside is replaced by the fitted one at the next flush.
void SizeFitter::OnRectChanged() { MarkLayoutDirty(Object()); }

}  // namespace meridian
