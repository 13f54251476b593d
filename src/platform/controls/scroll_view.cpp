/*
 * Moves content by setting its anchored position, from drags, the wheel, scrollbars or code.
 * GetLimits derives the range from the current sizes, and Confine holds positions to it unless
 * movement is unrestricted. LateUpdate settles layouts, then glides free content or measures the
 * speed of dragged content, and last lets ReportChange update the scrollbars and raise
 * OnValueChanged. Anchored and normalised positions run opposite ways: an axis at its largest
 * anchored position is at normalised 0.
 */
#include "platform/controls/scroll_view.h"

#include "platform/controls/layout/layout.h"
#include "platform/controls/scrollbar.h"
#include "platform/graphics/mask.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

static EnumNames<ScrollView::Movement> NamesOf(ScrollView::Movement) {
  using enum ScrollView::Movement;
  return {{"Elastic", Elastic}, {"Clamped", Clamped}, {"Unrestricted", Unrestricted}};
}

namespace {

/// The share of its speed that gliding content keeps after a second.
constexpr float kGlideKept = 0.1f;
/// Slower content stops, in units a second.
constexpr float kRestSpeed = 8;
/// How fast the content springs back from beyond an end, per second.
constexpr float kSpringRate = 18;
constexpr float kRestDistance = 0.25f;
constexpr float kRounding = 0.01f;
/// How fast the measured speed follows the pointer's, per second.
constexpr float kSpeedTracking = 20;
// The share of a small pull that gets through; longer pulls give less.
constexpr float kRubberGive = 0.55f;
constexpr float kWheelStep = 110;
constexpr float kLeastHandleSize = 0.08f;

/// How far content follows a pull beyond its end: ever less, and never a whole view.
float Rubber(float pull, float view) {
  // In a view of 100, a pull of 100 moves the content about 35. Only the divisor drops the sign,
  // so both ends behave alike.
  return view > 0 ? pull * kRubberGive * view / (std::abs(pull) * kRubberGive + view) : 0;
}

}  // namespace

MERIDIAN_COMPONENT(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Element();
  schema.Optional("content", &ScrollView::_content);
  schema.Field("horizontal", &ScrollView::Horizontal);
  schema.Property(
      "vertical", [](const ScrollView& view) { return view.Vertical; },
      [](ScrollView& view, bool vertical) {
        view.Vertical = vertical;
        // Lets Awake tell a given true from the default, which gives way when only horizontal is
        // set.
        view._verticalIsGiven = true;
      });
  schema.Field("movement", &ScrollView::MovementType);
  schema.Field("inertia", &ScrollView::Inertia);
  schema.Optional("horizontalScrollbar", &ScrollView::_horizontalScrollbar);
  schema.Optional("verticalScrollbar", &ScrollView::_verticalScrollbar);
  schema.Field("onValueChanged", &ScrollView::OnValueChanged);
}

Ref<GameObject> ScrollView::GetContent() const {
  // Awake stores what the search finds, so later calls end here.
  if (_content) return _content;
  if (const Ref<GameObject> named = Object().Find("Content")) return named;
  if (const Ref<GameObject> named = Object().Find("Viewport/Content")) return named;
  for (const auto& child : Object().Children()) {
    if (!child->GetComponent<Scrollbar>()) return *child;
  }
  throw std::logic_error("The scroll view " + Object().GetPath() + " has no content");
}

Vec2 ScrollView::GetNormalizedPosition() const {
  Vec2 position{0, 1};
  for (const int axis : {0, 1}) {
    const Limits limits = GetLimits(axis);
    if (limits.max - limits.min < kRestDistance) continue;
    // With limits -200 and 0, position -50 gives 0.25.
    position[axis] = (limits.max - GetPosition(axis)) / (limits.max - limits.min);
  }
  return position;
}

void ScrollView::ScrollIntoView(const GameObject& descendant) {
  FlushLayouts();
  const GameObject& viewport = *GetViewport();
  const auto corners = descendant.GetWorldCorners();
  const Vec2 first = viewport.InverseTransformPoint(corners[0]);
  const Vec2 second = viewport.InverseTransformPoint(corners[2]);
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float toStart = viewport.GetRect().Min()[axis] - std::min(first[axis], second[axis]);
    const float toEnd = viewport.GetRect().Max()[axis] - std::max(first[axis], second[axis]);
    if (!std::isfinite(toStart + toEnd)) continue;
    // Zero stays if it lies between the two moves, since the descendant is then in view or fills
    // it. In a view from 0 to 100, one from 120 to 150 gives -120 and -50, so the content moves by
    // -50.
    ScrollBy(axis, std::clamp(0.f, std::min(toStart, toEnd), std::max(toStart, toEnd)));
  }
}

void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

bool ScrollView::WantsDrag(Vec2 direction) const {
  return Scrolls(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _drag = Drag{event.PositionIn(*GetViewport()), GetContent()->GetAnchoredPosition()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_drag) return;
  // Measured from the start of the drag in the viewport, which does not move with the content, so
  // errors do not add up.
  const Vec2 wanted = _drag->contentStart + event.PositionIn(*GetViewport()) - _drag->pointerStart;
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    float position = Confine(axis, wanted[axis]);
    if (MovementType == Movement::Elastic) {
      position += Rubber(wanted[axis] - position, GetViewport()->GetSize()[axis]);
    }
    SetPosition(axis, position);
  }
}

// The speed measured so far stays in Velocity for Glide to use.
void ScrollView::OnEndDrag(const PointerEvent&) { _drag.reset(); }

bool ScrollView::OnWheel(const PointerEvent& event) {
  if (_drag) return true;
  Vec2 distance = -event.delta * kWheelStep;
  // Most mice have one wheel. It moves a sideways view unless an upright one lies around it.
  if (!Vertical && distance.x == 0) {
    const Ref<GameObject> parent = Object().GetParent();
    if (parent && parent->GetComponentInParent<ScrollView>()) return false;
    distance.x = -distance.y;
  }
  const Vec2 before = GetContent()->GetAnchoredPosition();
  for (const int axis : {0, 1}) {
    if (Scrolls(axis) && distance[axis] != 0) ScrollBy(axis, distance[axis]);
  }
  return GetContent()->GetAnchoredPosition() != before;
}

void ScrollView::Awake() {
  if (Horizontal && !_verticalIsGiven) Vertical = false;
  _content = GetContent();
  EnsureHitArea(Object());
  GetViewport()->GetOrAddComponent<Mask>();
  AnchorContent();
  // The first speed is measured from here. _lastContentSize starts at -1, which no real size
  // equals, so the first ReportChange still goes through.
  _lastPosition = _content->GetAnchoredPosition();
  for (const int axis : {0, 1}) {
    if (!GetScrollbar(axis)) continue;
    GetScrollbar(axis)->OnValueChanged.AddListener(this, [this, axis](float value) {
      // ShowScrollbar sets the value as well; answering that would clear Velocity and stop the
      // glide it reports.
      if (!_showingScrollbars && IsEnabled()) SetNormalized(axis, value);
    });
  }
}

void ScrollView::LateUpdate() {
  if (!_content) return;
  FlushLayouts();
  const float seconds = Time::Delta();
  if (!_drag) {
    for (const int axis : {0, 1}) {
      // Along an axis that does not scroll a speed moves nothing, and would never die away.
      if (Scrolls(axis)) {
        Glide(axis, seconds);
      } else {
        Velocity[axis] = 0;
      }
    }
  } else if (Inertia && seconds > 0) {
    const Vec2 speed = (_content->GetAnchoredPosition() - _lastPosition) / seconds;
    // Smooths out jumpy pointer samples: a frame of 0.02 seconds takes 40% of the new speed.
    Velocity = Lerp(Velocity, speed, Clamp01(seconds * kSpeedTracking));
  }
  // Comes last because it overwrites _lastPosition, which the speed is measured from.
  ReportChange();
}

void ScrollView::OnDisable() {
  _drag.reset();
  StopMovement();
}

ScrollView::Limits ScrollView::GetLimits(int axis) const {
  const GameObject& content = *GetContent();
  const Rect& view = GetViewport()->GetRect();
  const float scale = std::abs(content.GetLocalScale()[axis]);
  const float start = content.GetLocalPosition()[axis] + content.GetRect().Min()[axis] * scale;
  // The anchored position at which the content's lower or left edge meets the viewport's. It is
  // found from the distance still to go, so the anchors need not be known.
  const float aligned = GetPosition(axis) + view.Min()[axis] - start;
  const float hidden = content.GetSize()[axis] * scale - view.Size()[axis];
  // Content of 300 in a view of 100 hides 200, so its positions span 200.
  if (hidden > 0) return {aligned - hidden, aligned};
  // Content that fits rests where its pivot says: at the top, for a list.
  const float rest = aligned - hidden * content.GetPivot()[axis];
  return {rest, rest};
}

float ScrollView::Confine(int axis, float position) const {
  if (MovementType == Movement::Unrestricted) return position;
  const Limits limits = GetLimits(axis);
  return std::clamp(position, limits.min, limits.max);
}

float ScrollView::GetPosition(int axis) const { return GetContent()->GetAnchoredPosition()[axis]; }

void ScrollView::SetPosition(int axis, float position) {
  Vec2 anchored = GetContent()->GetAnchoredPosition();
  anchored[axis] = position;
  GetContent()->SetAnchoredPosition(anchored);
}

void ScrollView::ScrollBy(int axis, float distance) {
  Velocity[axis] = 0;
  SetPosition(axis, Confine(axis, GetPosition(axis) + distance));
}

void ScrollView::SetNormalized(int axis, float position) {
  if (!std::isfinite(position)) return;
  FlushLayouts();
  const Limits limits = GetLimits(axis);
  Velocity[axis] = 0;
  // From max to min, as normalised 1 is the smallest anchored position.
  SetPosition(axis, Lerp(limits.max, limits.min, position));
}

void ScrollView::AnchorContent() {
  Placement placement = _content->GetPlacement();
  const Placement unset;
  // Anchors or a pivot that differ from the defaults are taken as deliberate and kept.
  if (placement.anchorMin != unset.anchorMin || placement.anchorMax != unset.anchorMax) return;
  if (placement.pivot != unset.pivot) return;
  for (const int axis : {0, 1}) {
    if (Scrolls(axis)) {
      // Pinned at the left or the top, so content that changes size keeps its beginning in place.
      const float start = axis == 0 ? 0 : 1;
      placement.anchorMin[axis] = placement.anchorMax[axis] = placement.pivot[axis] = start;
    } else if (placement.sizeDelta[axis] == 0) {
      placement.anchorMin[axis] = 0;
      placement.anchorMax[axis] = 1;
    }
  }
  _content->SetPlacement(placement);
}

void ScrollView::Glide(int axis, float seconds) {
  const float position = GetPosition(axis);
  const float inside = Confine(axis, position);
  const float beyond = position - inside;
  float& speed = Velocity[axis];

  if (MovementType == Movement::Elastic && std::abs(beyond) > kRestDistance) {
    // A critically damped spring, solved exactly so that any frame length is stable.
    const float decay = std::exp(-kSpringRate * seconds);
    // `push` needs the old speed, so it comes before the update. From 50 beyond at rest, 0.1
    // seconds give a push of 90 and a decay of 0.165, leaving about 23 beyond.
    const float push = (speed + kSpringRate * beyond) * seconds;
    speed = (speed - kSpringRate * push) * decay;
    return SetPosition(axis, inside + (beyond + push) * decay);
  }

  // The power makes the loss depend on time and not on the frame count: 800 falls to 80 after one
  // second.
  speed = Inertia ? speed * std::pow(kGlideKept, seconds) : 0;
  // An exact zero is needed, since CanRest compares Velocity with zero.
  if (std::abs(speed) < kRestSpeed) speed = 0;
  // Starts from `inside`, which also removes an offset too small for the spring.
  float next = inside + speed * seconds;
  // Elastic content may run past the end here, and the spring brings it back in later frames.
  if (MovementType == Movement::Clamped && Confine(axis, next) != next) {
    next = Confine(axis, next);
    speed = 0;
  }
  if (std::abs(next - position) > kRounding) SetPosition(axis, next);
}

void ScrollView::ReportChange() {
  const Vec2 position = _content->GetAnchoredPosition();
  const Vec2 contentSize = _content->GetSize();
  const Vec2 viewSize = GetViewport()->GetSize();
  if (position == _lastPosition && contentSize == _lastContentSize && viewSize == _lastViewSize) {
    return;
  }
  // Stored before the calls below, as ShowScrollbar reads _lastViewSize.
  _lastPosition = position;
  _lastContentSize = contentSize;
  _lastViewSize = viewSize;
  for (const int axis : {0, 1}) ShowScrollbar(axis);
  OnValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollView::ShowScrollbar(int axis) {
  const Ref<Scrollbar>& scrollbar = GetScrollbar(axis);
  if (!scrollbar) return;
  const Limits limits = GetLimits(axis);
  const float hidden = limits.max - limits.min;
  // The threshold matches GetNormalizedPosition, which treats such an axis as not scrolled.
  const bool needed = hidden >= kRestDistance;
  scrollbar->Object().SetActive(needed);

  const float view = _lastViewSize[axis];
  _showingScrollbars = true;
  // A view of 100 with 300 hidden gives a quarter.
  scrollbar->SetHandleSize(needed ? std::max(kLeastHandleSize, view / (view + hidden)) : 1);
  scrollbar->SetValue(GetNormalizedPosition()[axis]);
  _showingScrollbars = false;
}

}  // namespace meridian
