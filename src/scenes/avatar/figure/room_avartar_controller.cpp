/*
 * Turns a press and release on the touch area into a jump of the edited item. The press decides
 * whether a move is allowed and stores where it began; the release measures the distance and sets
 * the position. The move type carries that decision between the two, so a release without an
 * accepted press does nothing.
 */
#include "scenes/avatar/figure/room_avartar_controller.h"

#include <glm/geometric.hpp>

#include "platform/graphics/camera.h"
#include "platform/input/box_collider.h"
#include "platform/input/pointer_handlers.h"

namespace meridian::avatar {

MERIDIAN_COMPONENT(RoomAvartarController);

void RoomAvartarController::Describe(Schema<RoomAvartarController>& schema) {
  using Self = RoomAvartarController;
  schema.Optional("_uiCamera", &Self::_uiCamera);
  schema.Optional("_untouchableRect", &Self::_untouchableRect);
  schema.Optional("_sizeRect", &Self::_sizeRect);
}

Routine RoomAvartarController::Start() {
  const Ref<BoxCollider2D> collider = Object().GetComponent<BoxCollider2D>();
  // Without a collider nothing is subscribed, and the area stays inert.
  if (!collider) co_return;
  if (_sizeRect) collider->Size = _sizeRect->GetSize();
  _press = collider->OnPress.AddListener(this, &RoomAvartarController::OnPress);
  _release = collider->OnRelease.AddListener(this, &RoomAvartarController::OnRelease);
}

Ref<Camera> RoomAvartarController::UiCamera() const {
  if (_uiCamera) {
    if (const Ref<Camera> camera = _uiCamera->GetComponent<Camera>()) return camera;
  }
  // The room's own screen names no camera: it sees through the scene's main one, as its
  // figures' drags do.
  return Camera::GetMain();
}

// Compares in screen pixels, taking corners 0 and 2 as the lowest and highest points; the edges
// count as inside. With no rect or no camera nothing is blocked.
bool RoomAvartarController::IsInsideUntouchableRect(Vec2 pointer) const {
  const Ref<Camera> camera = UiCamera();
  if (!_untouchableRect || !camera) return false;
  const auto corners = _untouchableRect->GetWorldCorners();
  const Vec2 min = camera->WorldToScreenPoint(corners[0]);
  const Vec2 max = camera->WorldToScreenPoint(corners[2]);
  return pointer.x >= min.x && pointer.x <= max.x && pointer.y >= min.y && pointer.y <= max.y;
}

void RoomAvartarController::OnPress(const PointerEvent& event) {
  if (IsInsideUntouchableRect(event.position)) {
    _currentMoveType = ActionType::kNone;
    return;
  }
  _preTouchPos = {event.position.x, event.position.y, 0};
  // The item's enabled collider is what marks it as movable, so no item, no collider or a disabled
  // one all refuse the press.
  const Ref<BoxCollider2D> itemCollider =
      _roomItem ? _roomItem->GetComponent<BoxCollider2D>() : Ref<BoxCollider2D>();
  _currentMoveType =
      itemCollider && itemCollider->IsEnabled() ? ActionType::kRoomItemMove : ActionType::kNone;
}

void RoomAvartarController::OnRelease(const PointerEvent& event) {
  if (_currentMoveType == ActionType::kNone) return;
  // Reset before the checks below, so that a release which moves nothing still ends the press.
  _currentMoveType = ActionType::kNone;
  const Ref<Camera> camera = UiCamera();
  if (!_roomItem || !camera) return;
  // Only distance counts, not time. From (100, 100) to (109, 112) is exactly 15 pixels, which is
  // already too far.
  if (glm::distance(event.position, Vec2(_preTouchPos)) >= MINIMUM_MOVE_DIST) return;
  const Vec3 world = camera->ScreenToWorldPoint(event.position);
  // The item keeps its own z, so a tap does not change its depth.
  const Vec3 at = _roomItem->GetWorldPosition();
  _roomItem->SetWorldPosition({world.x, world.y, at.z});
}

}  // namespace meridian::avatar
