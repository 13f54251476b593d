/*
 * Slides a strip sideways and places its pages afresh at each move, so that the row seems to have
 * no ends. A drag moves the strip directly, and its release goes through `Turn`, which only sets a
 * target. `Update` then slides there and reports the arrival.
 */
#include "ui/views/endless_carousel.h"

#include <cmath>

#include "foundation/floats.h"
#include "platform/graphics/screen_space.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

MERIDIAN_COMPONENT(EndlessCarousel);

void EndlessCarousel::Describe(Schema<EndlessCarousel>& schema) {
  schema.Field("strip", &EndlessCarousel::_strip);
  schema.Field("cellWidth", &EndlessCarousel::_cellWidth);
  schema.Field("autoScrollSpeed", &EndlessCarousel::_autoScrollSpeed);
  schema.Field("movePageThreshold", &EndlessCarousel::_movePageThreshold);
  schema.Handler("Turn", &EndlessCarousel::Turn);
}

void EndlessCarousel::SetPages(std::vector<Ref<GameObject>> pages) {
  _pages = std::move(pages);
  JumpTo(0);
}

void EndlessCarousel::JumpTo(int index) {
  _activeIndex = index;
  // With three pages of 750, page 0 rests at 1500 and page 2 at 0.
  _targetPosX = _cellWidth * (std::ssize(_pages) - 1 - index);
  _isMoving = _hasTurned = false;
  MoveStrip(_targetPosX);
}

void EndlessCarousel::Turn(int pages) {
  const int count = std::ssize(_pages);
  if (count == 0) return;
  // The second remainder handles negative steps: from page 0 of 3, -1 gives 2. The target below is
  // not wrapped, so the strip runs on in the same direction past the last page.
  _activeIndex = ((_activeIndex + pages) % count + count) % count;
  _targetPosX -= pages * _cellWidth;
  // Added to, not overwritten: a turn that a drag interrupts still counts on arrival, even if that
  // drag springs back.
  _hasTurned |= pages != 0;
  _isMoving = true;
}

/// Each page takes whichever of its places on the endless row is nearest to the middle.
void EndlessCarousel::MoveStrip(float x) {
  _strip->SetAnchoredPosition({x, _strip->GetAnchoredPosition().y});
  const int count = std::ssize(_pages);
  for (int index = 0; index < count; ++index) {
    // At x = 1500 with three pages of 750, page 2 is 1500 off, which wraps by 2250 to -750, just
    // left of the middle.
    const float fromMiddle =
        std::remainder(x - _cellWidth * (count - 1 - index), _cellWidth * count);
    _pages[index]->SetAnchoredPosition({fromMiddle - x, _pages[index]->GetAnchoredPosition().y});
  }
}

void EndlessCarousel::Update() {
  if (!_isMoving) return;
  MoveStrip(MoveTowards(GetX(), _targetPosX, Time::Delta() * _autoScrollSpeed));
  // The exact comparison relies on `MoveTowards` ending on the target itself.
  if (GetX() != _targetPosX) return;
  // Cleared before the event, so that a listener can start another turn.
  _isMoving = false;
  OnArrive.Invoke(std::exchange(_hasTurned, false));
}

void EndlessCarousel::OnBeginDrag(const PointerEvent& event) {
  _isMoving = false;
  // A slide under way is finished at once, so the drag starts from a resting place.
  MoveStrip(_targetPosX);
  // Measured from where the finger went down, so that the pointer's own threshold, spent before
  // the drag begins, still counts towards the turn.
  _diffPosX = ScreenToLocal(Object(), event.pressPosition).x - _targetPosX;
  OnLeave.Invoke();
}

void EndlessCarousel::OnDrag(const PointerEvent& event) {
  MoveStrip(event.PositionIn(Object()).x - _diffPosX);
}

void EndlessCarousel::OnEndDrag(const PointerEvent&) {
  const float dragged = GetX() - _targetPosX;
  const float distance = std::abs(dragged);
  // With the default sizes, 50 springs back, 60 turns one page and 800 turns two. Dragging right
  // goes back, hence the sign below.
  const int pages = distance > _movePageThreshold ? std::ceil(distance / _cellWidth) : 0;
  Turn(dragged > 0 ? -pages : pages);
}

}  // namespace meridian
