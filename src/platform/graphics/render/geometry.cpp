/*
 * Joins boxes greedily, pair by pair, and maps boxes through flat transforms and back, keeping no
 * state between calls.
 */
#include "platform/graphics/render/geometry.h"

#include <cmath>
#include <limits>

namespace meridian {
namespace {

float GetArea(const Box& box) { return (box.max.x - box.min.x) * (box.max.y - box.min.y); }

/// What the union of the two holds beyond what they cover.
float GetGrowth(const Box& a, const Box& b) {
  Box united = a;
  united.Include(b.min);
  united.Include(b.max);
  const Box both = a.Intersect(b);
  // Boxes that lie apart intersect with negative sides, whose product can be positive, so an empty
  // overlap counts as 0. Two 10 by 10 boxes side by side, 2 apart, grow by 220 - 200 = 20.
  return GetArea(united) - GetArea(a) - GetArea(b) + (both.IsEmpty() ? 0 : GetArea(both));
}

}  // namespace

std::vector<Box> JoinNearby(std::span<const Box> boxes, float spare) {
  std::vector<Box> joined(boxes.begin(), boxes.end());
  while (joined.size() > 1) {
    size_t first = 0;
    size_t second = 0;
    float least = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < joined.size(); ++i) {
      for (size_t j = i + 1; j < joined.size(); ++j) {
        const float growth = GetGrowth(joined[i], joined[j]);
        if (growth < least) {
          least = growth;
          first = i;
          second = j;
        }
      }
    }
    // Growth equal to `spare` still joins.
    if (least > spare) break;
    joined[first].Include(joined[second].min);
    joined[first].Include(joined[second].max);
    joined.erase(joined.begin() + static_cast<ptrdiff_t>(second));
  }
  return joined;
}

Box Affine::Apply(const Box& box) const {
  // Under a rotation any corner may be the outermost, so all four are mapped.
  Box result;
  for (const float x : {box.min.x, box.max.x}) {
    for (const float y : {box.min.y, box.max.y}) result.Include(Apply(Vec2{x, y}));
  }
  return result;
}

std::optional<Affine> Affine::Invert() const {
  const float determinant = GetDeterminant();
  if (!std::isnormal(determinant)) return std::nullopt;
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // The inverse's own origin is still zero here, so this applies only its linear part.
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

}  // namespace meridian
