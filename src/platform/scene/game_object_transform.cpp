/*
 * Turns an anchored placement into a rectangle, worked out at once, and a world matrix, worked out
 * on demand. The setters build a changed placement and pass it to SetPlacement, which refreshes
 * the rectangle and carries a change of it down to the children. World matrices are merely marked
 * stale, and GetWorldMatrix rebuilds them when they are next read.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

// Changes a copy, so that SetPlacement can compare it with the stored placement and drop a call
// that alters nothing.
template <class V>
Placement With(Placement placement, V Placement::* member, V value) {
  placement.*member = value;
  return placement;
}

}  // namespace

void GameObject::SetPlacement(const Placement& placement) {
  if (placement == _placement) return;
  _placement = placement;
  if (_activeInHierarchy) Engine::MarkChanged();
  RefreshRect();
}

void GameObject::RefreshRect() {
  // Comes before the early return below: a move, turn or scaling leaves the rectangle equal but
  // still changes the matrix.
  InvalidateWorld();
  const Vec2 parentSize = _parent ? _parent->GetSize() : Vec2(0);
  // In a parent 400 wide, anchors 0 and 1 with a delta of -20 give a width of 380. A pivot of 0.5
  // then puts the left edge at -190.
  const Vec2 size =
      parentSize * (_placement.anchorMax - _placement.anchorMin) + _placement.sizeDelta;
  const Vec2 corner = -size * _placement.pivot;
  const Rect rect{corner.x, corner.y, size.x, size.y};
  if (rect == _rect) return;
  _rect = rect;
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshRect();
  Notify(&Component::OnRectChanged);
}

void GameObject::InvalidateWorld() const {
  if (_worldIsStale) return;  // Then so is everything below.
  _worldIsStale = true;
  for (const auto& child : _children) child->InvalidateWorld();
}

void GameObject::SetAnchors(Vec2 min, Vec2 max) {
  SetPlacement(With(With(_placement, &Placement::anchorMin, min), &Placement::anchorMax, max));
}

void GameObject::SetPivot(Vec2 pivot) { SetPlacement(With(_placement, &Placement::pivot, pivot)); }

void GameObject::SetAnchoredPosition(Vec2 position) {
  SetPlacement(With(_placement, &Placement::anchoredPosition, position));
}

void GameObject::SetSizeDelta(Vec2 sizeDelta) {
  SetPlacement(With(_placement, &Placement::sizeDelta, sizeDelta));
}

void GameObject::SetLocalScale(Vec3 scale) {
  SetPlacement(With(_placement, &Placement::scale, scale));
}

void GameObject::SetLocalEulerAngles(Vec3 degrees) {
  SetPlacement(With(_placement, &Placement::rotation, degrees));
}

Vec2 GameObject::GetOffsetMin() const {
  return _placement.anchoredPosition - _placement.sizeDelta * _placement.pivot;
}

Vec2 GameObject::GetOffsetMax() const { return GetOffsetMin() + _placement.sizeDelta; }

void GameObject::SetOffsets(Vec2 min, Vec2 max) {
  Placement placement = _placement;
  placement.sizeDelta = max - min;
  // Inverse of GetOffsetMin: offsets 10 and 110 give a delta of 100, and with pivot 0.5 a position
  // of 60, from which 60 - 50 is 10 again.
  placement.anchoredPosition = min + placement.sizeDelta * placement.pivot;
  SetPlacement(placement);
}

void GameObject::Stretch(const Insets& insets) {
  SetAnchors({0, 0}, {1, 1});
  // With the anchors on the parent's corners, offsets count from its edges, so the right and top
  // insets turn negative. Insets of 10 left and 5 right make the width 15 less than the parent's.
  SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void GameObject::SetSize(Vec2 size) {
  const Vec2 parentSize = _parent ? _parent->GetSize() : Vec2(0);
  SetSizeDelta(size - parentSize * (_placement.anchorMax - _placement.anchorMin));
}

Vec3 GameObject::GetLocalPosition() const {
  Vec2 position = _placement.anchoredPosition;
  if (_parent) {
    // The reference point lies between the anchors at the pivot's fraction: anchors 0 and 1 with
    // pivot 0.5 give the parent's middle.
    const Vec2 anchor = glm::mix(_placement.anchorMin, _placement.anchorMax, _placement.pivot);
    position += _parent->_rect.Min() + _parent->_rect.Size() * anchor;
  }
  return {position, _placement.z};
}

void GameObject::SetLocalPosition(Vec3 position) {
  Placement placement = _placement;
  // The anchor's share of the position is constant here, so the anchored position shifts by the
  // same difference as the local one.
  placement.anchoredPosition += Vec2(position - GetLocalPosition());
  placement.z = position.z;
  SetPlacement(placement);
}

void GameObject::SetWorldPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

const Mat4& GameObject::GetWorldMatrix() const {
  if (!_worldIsStale) return _world;
  // Brings the ancestors up to date first. A fresh matrix therefore never lies below a stale one,
  // which the early return in InvalidateWorld depends on.
  _world = glm::translate(_parent ? _parent->GetWorldMatrix() : Mat4(1), GetLocalPosition());
  const Vec3& degrees = _placement.rotation;
  // The factor multiplied in last acts on a point first, so scale applies first, then z, x and y,
  // then the translation.
  if (degrees.y != 0) _world = glm::rotate(_world, glm::radians(degrees.y), {0, 1, 0});
  if (degrees.x != 0) _world = glm::rotate(_world, glm::radians(degrees.x), {1, 0, 0});
  if (degrees.z != 0) _world = glm::rotate(_world, glm::radians(degrees.z), {0, 0, 1});
  if (_placement.scale != Vec3(1)) _world = glm::scale(_world, _placement.scale);
  _worldIsStale = false;
  ++_transformVersion;
  return _world;
}

Vec3 GameObject::TransformPoint(Vec3 local) const { return GetWorldMatrix() * Vec4(local, 1); }

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  const Mat4& matrix = GetWorldMatrix();
  // A zero scale here or on an ancestor has no inverse. The result is then the origin, so
  // SetWorldPosition under such a parent puts the object on the parent's pivot.
  if (glm::determinant(matrix) == 0) return Vec3(0);
  return glm::inverse(matrix) * Vec4(world, 1);
}

std::array<Vec3, 4> GameObject::GetWorldCorners() const {
  const Vec2 min = _rect.Min();
  const Vec2 max = _rect.Max();
  return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}),
          TransformPoint({max.x, max.y, 0}), TransformPoint({max.x, min.y, 0})};
}

}  // namespace meridian
