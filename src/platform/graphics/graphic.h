#pragma once

#include <memory>
#include <string>

#include "platform/graphics/draw_component.h"
#include "platform/graphics/material.h"
#include "platform/graphics/render/mesh.h"

namespace meridian {

class GlyphAtlas;

/// Something drawn in its object's rectangle. Under a canvas it is drawn in hierarchy order;
/// elsewhere it is a sprite of the world, sorted by z and seen by the cameras that have its layer.
class Graphic : public DrawComponent {
 public:
  static void Describe(Schema<Graphic>& schema);

  explicit Graphic(bool raycastTarget = false)
      : DrawComponent(Role::Graphic), _raycastTarget(raycastTarget) {}

  Color GetColor() const { return _color; }
  void SetColor(Color color) { ChangeMesh(_color, color); }
  float GetAlpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
  /// A second colour that multiplies everything, for the states of a control.
  Color GetTint() const { return _tint; }
  void SetTint(Color tint) { Change(_tint, tint); }

  /// Null is the default material.
  const std::shared_ptr<Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { Change(_material, material); }

  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { Change(_raycastTarget, target); }
  /// Outside a canvas, a higher order is drawn later whatever its z.
  int GetSortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { Change(_sortingOrder, order); }

  virtual float GetPreferredWidth() const { return 0; }
  virtual float GetPreferredHeight(float /*width*/) const { return 0; }
  Event<> OnPreferredSizeChanged;

  /// What a player would see is wrong, such as a text that overflows; empty when nothing is.
  virtual std::string FindFault() const { return {}; }

  /// Has the mesh built again before it is next drawn.
  void SetMeshDirty();
  /// Lets go of the mesh and what it holds, such as pages of glyphs, until it is next drawn.
  void ReleaseMesh();
  const Mesh& GetMesh(float pixelsPerUnit = 1);
  /// Asks the processor to fetch what drawing reads next of the mesh and the object.
  void PrefetchForDrawing() const;
  /// Whether the mesh is made for one pixel grid, and should be laid on it.
  virtual bool IsPixelAligned() const { return false; }

 protected:
  /// Called only for a frame that is really drawn, after `SetMeshDirty` or a change of rectangle.
  virtual void BuildMesh(Mesh& mesh, float pixelsPerUnit) const = 0;

  template <class T>
  bool ChangeMesh(T& field, const T& value) {
    const bool changed = Change(field, value);
    _meshIsDirty |= changed;
    return changed;
  }

 private:
  /// Whether the mesh draws from a page of glyphs that fell behind since it was last looked at.
  bool HasOutdatedGlyphs(GlyphAtlas& atlas);

  Color _color;
  Color _tint;
  std::shared_ptr<Material> _material;
  bool _raycastTarget;
  int _sortingOrder = 0;

  Mesh _mesh;
  Rect _meshRect;
  float _meshPixelsPerUnit = 0;
  /// The glyphs' count of page turns when the mesh was built, or last found to draw from no page
  /// that had fallen behind.
  int64_t _meshTurn = 0;
  bool _meshIsDirty = true;
};

/// The vertex hook: alters the mesh of the graphic on the same object, each time it is built.
class MeshEffect : public Component {
 public:
  /// After the drawing's roles, so that a graphic finds its effects without casts.
  static constexpr int kKind = 7;

  MeshEffect() : Component(kKind) {}

  virtual void ModifyMesh(Mesh& mesh) const = 0;

 protected:
  void OnEnable() override { SetMeshDirty(); }
  void OnDisable() override { SetMeshDirty(); }
  /// Call it when a setting of the effect changes.
  void SetMeshDirty();
};

}  // namespace meridian
