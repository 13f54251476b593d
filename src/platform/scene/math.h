#pragma once

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace meridian {

// The vector types are left uninitialised by `Vec2 v;`. Write `Vec2 v{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

/// Straight (not premultiplied) channels from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

/// (`x`, `y`) is the corner with the least coordinates: the bottom left, since y points up.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }

  /// Empty when the two do not overlap.
  Rect Intersection(const Rect& o) const {
    return FromCorners({std::max(x, o.x), std::max(y, o.y)},
                       {std::min(Max().x, o.Max().x), std::min(Max().y, o.Max().y)});
  }
  Rect Union(const Rect& o) const {
    return FromCorners({std::min(x, o.x), std::min(y, o.y)},
                       {std::max(Max().x, o.Max().x), std::max(Max().y, o.Max().y)});
  }
  bool operator==(const Rect&) const = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
  bool operator==(const Insets&) const = default;
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// None of these clamps `t`.
inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

}  // namespace meridian
