#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "platform/scene/math.h"

namespace meridian {

/// An upright box given by two corners; empty at first.
struct Box {
  static constexpr float kFar = 1e9f;

  static Box From(const Rect& rect) {
    return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
  }

  static Box Everything() { return {{-kFar, -kFar}, {kFar, kFar}}; }

  Rect ToRect() const { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }

  bool Overlaps(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }

  Box Intersect(const Box& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }

  void Include(Vec2 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }

  bool operator==(const Box&) const = default;

  Vec2 min{kFar, kFar};
  Vec2 max{-kFar, -kFar};
};

/// Fewer boxes that hold all of `boxes`, where a call for each box costs about as much as `spare`
/// pixels: two join, the pair that grows least first, while their union holds no more than that
/// beyond what they cover. The union may hold pixels of neither.
std::vector<Box> JoinNearby(std::span<const Box> boxes, float spare);

/// A map from one plane to another. Cameras are orthographic, so this is all that is left of an
/// object's matrix once it is seen.
struct Affine {
  /// Looks at the matrix along z.
  static Affine From(const Mat4& matrix) {
    return {{matrix[0].x, matrix[0].y}, {matrix[1].x, matrix[1].y}, {matrix[3].x, matrix[3].y}};
  }

  Vec2 Apply(Vec2 point) const {
    return {xAxis.x * point.x + yAxis.x * point.y + origin.x,
            xAxis.y * point.x + yAxis.y * point.y + origin.y};
  }

  /// The upright box around the mapped one.
  Box Apply(const Box& box) const;
  /// False when the plane is seen edge-on or scaled to zero.
  bool IsInvertible() const { return std::isnormal(GetDeterminant()); }
  /// Nothing when it is not invertible.
  std::optional<Affine> Invert() const;
  /// Applies `inner` first.
  Affine operator*(const Affine& inner) const {
    const Affine linear{xAxis, yAxis};
    return {linear.Apply(inner.xAxis), linear.Apply(inner.yAxis), Apply(inner.origin)};
  }

  bool operator==(const Affine&) const = default;

  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

 private:
  float GetDeterminant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
};

}  // namespace meridian
