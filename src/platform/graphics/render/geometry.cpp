#include "platform/graphics/render/geometry.h"

#include <cmath>

namespace meridian {

Box Affine::Apply(const Box& box) const {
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
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

}  // namespace meridian
