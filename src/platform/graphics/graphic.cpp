#include "platform/graphics/graphic.h"

#include "platform/scene/templates/schema.h"

namespace meridian {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Property("color", &Graphic::GetColor, &Graphic::SetColor);
  schema.Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial);
  schema.Property("raycastTarget", &Graphic::IsRaycastTarget, &Graphic::SetRaycastTarget);
  schema.Property("sortingOrder", &Graphic::GetSortingOrder, &Graphic::SetSortingOrder);
}

void Graphic::SetMeshDirty() {
  _meshIsDirty = true;
  Engine::MarkChanged();
}

const Mesh& Graphic::GetMesh(float pixelsPerUnit) {
  const Rect& rect = Object().GetRect();
  if (!_meshIsDirty && rect == _meshRect && pixelsPerUnit == _meshPixelsPerUnit) return _mesh;
  _meshIsDirty = false;
  _meshRect = rect;
  _meshPixelsPerUnit = pixelsPerUnit;

  _mesh.Clear();
  BuildMesh(_mesh, pixelsPerUnit);
  for (const auto& component : Object().Components()) {
    const auto* effect = dynamic_cast<const MeshEffect*>(component.get());
    if (effect && effect->IsActiveAndEnabled()) effect->ModifyMesh(_mesh);
  }
  return _mesh;
}

void MeshEffect::SetMeshDirty() {
  if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetMeshDirty();
}

}  // namespace meridian
