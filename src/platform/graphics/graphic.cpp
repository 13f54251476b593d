/*
 * Keeps a graphic's mesh between frames and builds it again only when something it depends on has
 * changed. Setters and effects merely raise a flag; `GetMesh` weighs that flag, the rectangle, the
 * pixel scale and the glyph pages when a frame asks, then lets the enabled effects on the same
 * object alter the new mesh in component order.
 */
#include "platform/graphics/graphic.h"

#include <algorithm>

#include "platform/graphics/render/prefetch.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/glyph_atlas.h"

namespace meridian {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Property("color", &Graphic::GetColor, &Graphic::SetColor);
  schema.Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial);
  schema.Property("raycastTarget", &Graphic::IsRaycastTarget, &Graphic::SetRaycastTarget);
  schema.Property("sortingOrder", &Graphic::GetSortingOrder, &Graphic::SetSortingOrder);
}

void Graphic::SetMeshDirty() {
  _meshIsDirty = true;
  // A graphic that is not active keeps the flag for later but reports no change to the engine.
  if (IsActiveAndEnabled()) Engine::MarkChanged();
}

void Graphic::ReleaseMesh() {
  _mesh = {};
  // Without the flag, `GetMesh` would hand out the emptied mesh while the rectangle and scale
  // still match.
  _meshIsDirty = true;
}

const Mesh& Graphic::GetMesh(float pixelsPerUnit) {
  const Rect& rect = Object().GetRect();
  GlyphAtlas& atlas = Service<GlyphAtlas>();
  if (!_meshIsDirty && rect == _meshRect && pixelsPerUnit == _meshPixelsPerUnit &&
      !HasOutdatedGlyphs(atlas)) {
    return _mesh;
  }
  // Cleared before the build, so that a mark made during it still holds for the next call.
  _meshIsDirty = false;
  _meshRect = rect;
  _meshPixelsPerUnit = pixelsPerUnit;

  _mesh.Clear();
  BuildMesh(_mesh, pixelsPerUnit);
  _meshTurn = atlas.GetTurnCount();
  if (!Object().HasKind(MeshEffect::kKind)) return _mesh;
  for (const auto& component : Object().Components()) {
    if (component->GetKind() != MeshEffect::kKind || !component->IsActiveAndEnabled()) continue;
    static_cast<const MeshEffect&>(*component).ModifyMesh(_mesh);
  }
  return _mesh;
}

// Once for each turn of the pages, so that a frame pays no more than a comparison for it.
bool Graphic::HasOutdatedGlyphs(GlyphAtlas& atlas) {
  const int64_t turns = atlas.GetTurnCount();
  if (_meshTurn == turns) return false;
  return atlas.IsOutdated(_mesh, std::exchange(_meshTurn, turns));
}

void Graphic::PrefetchForDrawing() const {
  constexpr size_t kObjectBytes = 192;
  constexpr size_t kMostVertexBytes = 512;
  Prefetch(&Object(), kObjectBytes);
  const std::span<const Vertex> vertices = _mesh.GetVertices();
  Prefetch(vertices.data(), std::min(vertices.size_bytes(), kMostVertexBytes));
  Prefetch(_mesh.GetParts().data(), sizeof(Mesh::Part));
}

void MeshEffect::SetMeshDirty() {
  if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetMeshDirty();
}

}  // namespace meridian
