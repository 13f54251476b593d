/*
 * Finds the object under a screen point and the ancestor that takes a press there, and converts
 * pointer events to an object's space.
 */
#include "platform/input/pointer_handlers.h"

#include "platform/graphics/image.h"
#include "platform/graphics/render/draw_list.h"
#include "platform/graphics/screen_space.h"

namespace meridian {

Vec2 PointerEvent::PositionIn(const GameObject& object) const {
  return ScreenToLocal(object, position);
}

Vec2 PointerEvent::DeltaIn(const GameObject& object) const {
  // Both end points are converted and then subtracted, so that the object's own offset cancels
  // out.
  return PositionIn(object) - ScreenToLocal(object, position - delta);
}

Ref<GameObject> FindPressTarget(Ref<GameObject> hit) {
  while (hit && !HasHandler<IPointerPressHandler>(*hit) &&
         !HasHandler<IPointerClickHandler>(*hit)) {
    hit = hit->GetParent();
  }
  return hit;
}

Ref<GameObject> HitTest(Vec2 screenPoint) {
  const std::vector<DrawItem>& items = GetDrawList().GetItems();
  // Walked from the back, since what is drawn last lies in front.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (item->blocksRaycasts && item->graphic->IsRaycastTarget() && item->Contains(screenPoint)) {
      return item->graphic->Object();
    }
  }
  return {};
}

void EnsureHitArea(GameObject& object) {
  if (const Ref<Graphic> graphic = object.GetComponent<Graphic>()) {
    graphic->SetRaycastTarget(true);
  } else {
    // The clear colour keeps the added image unseen while the hit test can still find it.
    object.AddComponent<Image>()->SetColor(Color::Clear());
  }
}

}  // namespace meridian
