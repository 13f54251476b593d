/*
 * Gathers textured quads into one flat list of vertices, with parts that mark which consecutive
 * range shares a texture and a material.
 */
#include "platform/graphics/render/mesh.h"

namespace meridian {

Quad Mesh::MakeQuad(const Rect& rect, const Rect& uv, Color color) {
  const auto corner = [&](float x, float y) {
    return Vertex{{rect.x + rect.width * x, rect.y + rect.height * y},
                  {uv.x + uv.width * x, uv.y + uv.height * y},
                  color};
  };
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

void Mesh::AddQuad(const std::shared_ptr<Texture>& texture, const Quad& quad,
                   const std::shared_ptr<Material>& material) {
  // Only the last part can grow, so that later quads stay over earlier ones: textures A, B, A make
  // three parts. A new part begins empty, and its end moves on once the vertices are in.
  if (_parts.empty() || _parts.back().texture != texture || _parts.back().material != material) {
    _parts.push_back({texture, material, _vertices.size(), _vertices.size()});
  }
  _vertices.insert(_vertices.end(), quad.begin(), quad.end());
  _parts.back().end = _vertices.size();
}

void Mesh::AddRect(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv,
                   Color color) {
  if (rect.width > 0 && rect.height > 0) AddQuad(texture, MakeQuad(rect, uv, color));
}

void Mesh::Clear() {
  _vertices.clear();
  _parts.clear();
}

}  // namespace meridian
