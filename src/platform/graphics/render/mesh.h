#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene/math.h"

namespace meridian {

class Material;
class Texture;

struct Vertex {
  /// In the object's own space.
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// Corners in order around the edge. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// What a graphic shows: textured quads, later ones over earlier ones.
class Mesh {
 public:
  /// Consecutive vertices that are drawn alike.
  struct Part {
    /// Null draws plain colour.
    std::shared_ptr<Texture> texture;
    /// Null uses the graphic's.
    std::shared_ptr<Material> material;
    size_t begin = 0;
    size_t end = 0;
  };

  /// Bottom left, top left, top right, bottom right.
  static Quad MakeQuad(const Rect& rect, const Rect& uv, Color color);

  void AddQuad(const std::shared_ptr<Texture>& texture, const Quad& quad,
               const std::shared_ptr<Material>& material = nullptr);
  void AddRect(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv,
               Color color);
  void Clear();

  std::span<Vertex> GetVertices() { return _vertices; }
  std::span<const Vertex> GetVertices() const { return _vertices; }
  std::span<const Part> GetParts() const { return _parts; }

 private:
  std::vector<Vertex> _vertices;
  std::vector<Part> _parts;
};

}  // namespace meridian
