#pragma once

#include <cstdint>
#include <memory>

#include "platform/graphics/draw_component.h"
#include "platform/graphics/render/geometry.h"

namespace meridian {

class RenderTexture;

/// The screen that templates are laid out for, in canvas units.
inline constexpr int kReferenceWidth = 750;
inline constexpr int kReferenceHeight = 1334;

/// Looks along z at the world around its object. It draws the canvases that name it and the
/// graphics outside any canvas that are on its layers. Screen points are pixels, y up.
class Camera : public DrawComponent {
 public:
  static void Describe(Schema<Camera>& schema);

  /// The active camera of the object named "Main Camera", if any.
  static Ref<Camera> GetMain();
  /// The view of a canvas without a camera: centred on the origin, the whole reference fitting.
  static Affine GetDefaultView(Vec2 targetSize);

  Camera() : DrawComponent(Role::Camera) {}

  /// A deeper camera is drawn later.
  float GetDepth() const { return _depth; }
  void SetDepth(float depth) { Change(_depth, depth); }
  /// One bit for each layer; none at first.
  uint32_t GetLayerMask() const { return _layerMask; }
  void SetLayerMask(uint32_t mask) { Change(_layerMask, mask); }
  bool SeesLayer(int layer) const { return (_layerMask >> layer & 1) != 0; }
  /// Whether its background replaces all that was drawn before it.
  bool IsClearing() const { return _clears; }
  void SetClearing(bool clears) { Change(_clears, clears); }
  Color GetBackground() const { return _background; }
  void SetBackground(Color color) { Change(_background, color); }
  /// Half of the height that it sees. 0, as at first, follows the default view.
  float GetOrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { Change(_orthographicSize, size); }
  /// With a target it draws there and not on the screen.
  const std::shared_ptr<RenderTexture>& GetTarget() const { return _target; }
  void SetTarget(std::shared_ptr<RenderTexture> target) { Change(_target, target); }

  /// Draws into the target at once, even while disabled.
  void Render();

  /// The target's, or else the screen's, in pixels.
  Vec2 GetPixelSize() const;
  float GetAspect() const { return GetPixelSize().x / GetPixelSize().y; }
  /// From the world to the pixels of a target of that size.
  Affine GetView(Vec2 targetSize) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  /// The point has z 0.
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  /// The viewport runs from (0, 0) at the bottom left to (1, 1).
  Vec3 ViewportToWorldPoint(Vec2 viewport) const;

 private:
  float _depth = 0;
  uint32_t _layerMask = 0;
  bool _clears = false;
  Color _background = Color::Black();
  float _orthographicSize = 0;
  std::shared_ptr<RenderTexture> _target;
};

}  // namespace meridian
