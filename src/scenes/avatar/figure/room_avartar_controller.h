#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
class BoxCollider2D;
class Camera;
struct PointerEvent;
}  // namespace meridian

namespace meridian::avatar {

/// The room's touch area: a short tap on it moves the thing being edited to the tapped point. A
/// press on the button panel, or on a thing that cannot move, moves nothing.
class RoomAvartarController : public Component {
 public:
  enum class ActionType { kRoomItemMove = 0, kNone = 1 };
  /// Pixels between press and release beyond which the press was not a tap.
  static constexpr float MINIMUM_MOVE_DIST = 15;

  static void Describe(Schema<RoomAvartarController>& schema);

  void SetRoomItem(Ref<GameObject> roomItem) { _roomItem = std::move(roomItem); }
  const Ref<GameObject>& RoomItem() const { return _roomItem; }
  ActionType CurrentMoveType() const { return _currentMoveType; }

  void OnPress(const PointerEvent& event);
  void OnRelease(const PointerEvent& event);

 protected:
  Routine Start() override;

 private:
  bool IsInsideUntouchableRect(Vec2 pointer) const;
  Ref<Camera> UiCamera() const;

  Ref<GameObject> _uiCamera;
  Ref<GameObject> _roomItem;
  Ref<GameObject> _untouchableRect;
  Ref<GameObject> _sizeRect;
  Vec3 _preTouchPos{};
  ActionType _currentMoveType = ActionType::kNone;
  Subscription _press;
  Subscription _release;
};

}  // namespace meridian::avatar
