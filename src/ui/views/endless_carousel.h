#pragma once

#include <vector>

#include "platform/input/pointer_handlers.h"

namespace meridian {

/// A row of pages with no ends, which the player drags sideways. It sits on the area that takes
/// the drags; the pages are children of its strip, which rests with one of them in the middle.
class EndlessCarousel : public Component, public IDragHandler {
 public:
  static void Describe(Schema<EndlessCarousel>& schema);

  /// Lines the pages up from left to right, with the first in front.
  void SetPages(std::vector<Ref<GameObject>> pages);
  /// Puts the page in front at once, and raises nothing.
  void JumpTo(int index);
  /// Slides so many pages on, or back for a negative number.
  void Turn(int pages);
  /// The page in front, or the one that the strip is on its way to.
  int GetActiveIndex() const { return _activeIndex; }

  Event<> OnLeave;
  /// The strip is at rest again; true unless it only sprang back.
  Event<bool> OnArrive;

 private:
  void Update() override;
  /// Once its strip has arrived, it waits for a drag or a turn.
  bool CanRest() override { return !_isMoving; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  float GetX() const { return _strip->GetAnchoredPosition().x; }
  void MoveStrip(float x);

  Ref<GameObject> _strip;
  float _cellWidth = 750;
  /// Units a second.
  float _autoScrollSpeed = 10000;
  /// A shorter drag springs back.
  float _movePageThreshold = 50;

  std::vector<Ref<GameObject>> _pages;
  int _activeIndex = 0;
  float _targetPosX = 0;
  /// From the strip to the pointer that drags it.
  float _diffPosX = 0;
  bool _isMoving = false;
  bool _hasTurned = false;
};

}  // namespace meridian
