/*
 * Drags an item with the pointer inside a panel whose x runs from the centre and whose y runs from
 * the bottom. Exec handles one step of the pointer: a press on the collider starts the drag, a
 * held pointer moves the item by the change since the last step, and a release ends it. The footer
 * and the panel canvas are hidden while the drag lasts. Screen positions are first converted to
 * panel units and then clamped.
 */
#include "scenes/avatar/figure/transform_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/ui_manager/footer_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas.h"
#include "platform/input/box_collider.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace meridian::avatar {

MERIDIAN_COMPONENT(TransformController);

void TransformController::Describe(Schema<TransformController>& schema) {
  schema.Optional("_collider", &TransformController::_collider);
}

void TransformController::Setup() {
  _transPanel = World::Get().Find("TransPanelCanvas");
  if (!_collider) _collider = Object().GetComponent<BoxCollider2D>();
  if (_collider) _collider->SetEnabled(true);
  // Run at once, so a press made in this same frame can already start a drag.
  Exec();
}

// The factors make up for a screen whose shape differs from the panel's. If the camera's aspect is
// twice the panel's, sx is 0.5 and sy is 1, so the right screen edge maps to about _width, well
// past the panel's edge at _width / 2.
Vec2 TransformController::CalcTouchPosition(Vec2 pointer, Vec2 screen, float cameraAspect) {
  const float panel = _width / _height;
  const float sy = std::min(1.f, cameraAspect / panel);
  const float sx = std::min(1.f, panel / cameraAspect);
  const float halfWidth = std::floor(screen.x / 2);
  return {_width * (pointer.x - halfWidth) / screen.x / sx, pointer.y * _height / screen.y / sy};
}

// The position may pass an edge by half the box less kKeepInside: for a box 200 wide, by 100 -
// kKeepInside. A box too small for that, or a zero size, gets no overhang.
Vec2 TransformController::ClampPosition(Vec2 position, Vec2 colliderSize) {
  const float mx = std::max(0.f, colliderSize.x * 0.5f - kKeepInside);
  const float my = std::max(0.f, colliderSize.y * 0.5f - kKeepInside);
  return {std::clamp(position.x, -_width / 2 - mx, _width / 2 + mx),
          std::clamp(position.y, -my, _height + my)};
}

Vec2 TransformController::ColliderSize() const {
  return _collider ? _collider->GetBox().Size() : Vec2{};
}

Vec2 TransformController::PointerInPanel() const {
  if (!_uiCamera) return {};
  const Vec2 screen = Engine::Get().GetScreenSize();
  const Vec2 column = PortraitColumn::GetCoveredSize(Object(), screen);
  if (column == screen) {
    return CalcTouchPosition(Input::GetPointerPosition(), screen, _uiCamera->GetAspect());
  }
  // The room is framed in the column, as on a screen of the column's shape.
  const Vec2 pointer = Input::GetPointerPosition() - Vec2{(screen.x - column.x) / 2, 0};
  return CalcTouchPosition(pointer, column, column.x / column.y);
}

bool TransformController::GetComponentRelativeCamera() {
  if (!_uiCamera) _uiCamera = Camera::GetMain();
  return static_cast<bool>(_uiCamera);
}

bool TransformController::GetComponentRelativeSelectClothesButton() {
  if (!_untouchableRect) _untouchableRect = World::Get().Find("SelectClothesButton");
  return static_cast<bool>(_untouchableRect);
}

bool TransformController::findRelativecomponents() {
  // Looked up before the return, so that a missing button cannot skip the search for the camera.
  // Found objects are kept; missing ones are sought again at each Exec.
  const bool camera = GetComponentRelativeCamera();
  return GetComponentRelativeSelectClothesButton() && camera;
}

bool TransformController::IsTouchCollider() const {
  if (!_uiCamera || !_collider) return false;
  const Vec3 world = _uiCamera->ScreenToWorldPoint(Input::GetPointerPosition());
  return _collider->OverlapPoint({world.x, world.y});
}

bool TransformController::isTouchInsideBtnPanel() const {
  if (!_uiCamera || !_untouchableRect) return false;
  const auto corners = _untouchableRect->GetWorldCorners();
  const Vec2 min = _uiCamera->WorldToScreenPoint(corners[0]);
  const Vec2 max = _uiCamera->WorldToScreenPoint(corners[2]);
  const Vec2 pointer = Input::GetPointerPosition();
  return pointer.x >= min.x && pointer.x <= max.x && pointer.y >= min.y && pointer.y <= max.y;
}

void TransformController::OnDisable() {
  // Acts only when a drag was cut short, as the footer and panel would otherwise stay hidden.
  if (!std::exchange(_isAction, false)) return;
  if (const auto footer = UIManager::Instance().Footer()) footer->SetActive(true);
  if (_transPanel) _transPanel->SetActive(true);
}

void TransformController::Exec() {
  findRelativecomponents();
  if (Input::WasPointerPressed()) {
    if (!isTouchInsideBtnPanel() && IsTouchCollider()) {
      _isAction = true;
      _prevPos = PointerInPanel();
    }
  } else if (Input::IsPointerHeld() && _isAction) {
    const Vec2 size = ColliderSize();
    const Vec2 pointer = ClampPosition(PointerInPanel(), size);
    const Vec3 at = Object().GetLocalPosition();
    // Adding the pointer's change keeps the grip point: an item at (100, 200) with the pointer
    // going from (90, 190) to (120, 180) moves to (130, 190), if that is within the limits.
    const Vec2 moved = ClampPosition(Vec2(at.x, at.y) + pointer - _prevPos, size);
    Object().SetLocalPosition({moved.x, moved.y, at.z});
    _prevPos = pointer;
  } else if (Input::WasPointerReleased()) {
    _isAction = false;
  }
  if (const auto footer = UIManager::Instance().Footer()) {
    footer->SetActive(!_isAction);
    if (_transPanel) _transPanel->SetActive(!_isAction);
  }
}

}  // namespace meridian::avatar
