#include "platform/graphics/render/geometry.h"

#include <cmath>

namespace meridian {

Affine Affine::From(const Mat4& matrix) {
  return {{matrix[0].x, matrix[0].y}, {matrix[1].x, matrix[1].y}, {matrix[3].x, matrix[3].y}};
}

Box Affine::Apply(const Box& box) const {
  Box result;
  for (const float x : {box.min.x, box.max.x}) {
    for (const float y : {box.min.y, box.max.y}) result.Include(Apply(Vec2{x, y}));
  }
  return result;
}

std::optional<Affine> Affine::Invert() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (!std::isnormal(determinant)) return std::nullopt;
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

Affine Affine::operator*(const Affine& inner) const {
  const Affine linear{xAxis, yAxis};
  return {linear.Apply(inner.xAxis), linear.Apply(inner.yAxis), Apply(inner.origin)};
}

}  // namespace meridian
