#pragma once

#include "platform/scene/component.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
class BoxCollider2D;
class Camera;
}  // namespace meridian

namespace meridian::avatar {

/// Drags a room figure with the finger while it is movable, inside the room's 750 x 1334 panel:
/// at least 30 units of a figure larger than 60 stay inside. The footer and the move panel hide
/// while the finger drags.
class TransformController : public Component {
 public:
  static void Describe(Schema<TransformController>& schema);

  static constexpr float _width = 750;
  static constexpr float _height = 1334;
  /// How much of a figure stays inside the panel.
  static constexpr float kKeepInside = 30;

  void Setup();
  void Exec();
  const Ref<BoxCollider2D>& Collider() const { return _collider; }
  bool IsDragging() const { return _isAction; }

  /// The pointer in panel units: x from the screen's middle, y from its bottom.
  static Vec2 CalcTouchPosition(Vec2 pointer, Vec2 screen, float cameraAspect);
  /// Keeps a point within the panel, widened by half the collider less 30 units.
  static Vec2 ClampPosition(Vec2 position, Vec2 colliderSize);

 protected:
  void Update() override { Exec(); }
  /// It waits for the finger.
  bool CanRest() override { return !_isAction; }
  /// A drag that ends with the figure gives the footer back.
  void OnDisable() override;

 private:
  bool IsTouchCollider() const;
  bool isTouchInsideBtnPanel() const;
  bool GetComponentRelativeCamera();
  bool GetComponentRelativeSelectClothesButton();
  bool findRelativecomponents();
  Vec2 PointerInPanel() const;
  Vec2 ColliderSize() const;

  Ref<BoxCollider2D> _collider;
  bool _isAction = false;
  Ref<GameObject> _transPanel;
  Vec2 _prevPos{};
  Ref<Camera> _uiCamera;
  Ref<GameObject> _untouchableRect;
};

}  // namespace meridian::avatar
