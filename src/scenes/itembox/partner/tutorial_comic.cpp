/*
 * Moves the parts of the tutorial's comic: two pages that slide at a tap, and an arrow that goes
 * out as the reader scrolls down. The two work independently. The slide is a routine that shifts
 * an object over several frames, while the arrow reads a scrollbar at each update. The modal only
 * binds its two images.
 */
#include "scenes/itembox/partner/tutorial_comic.h"

#include "foundation/floats.h"
#include "platform/controls/scrollbar.h"
#include "platform/controls/selectable.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "ui/widgets/arrow_image_controller.h"

namespace meridian::partner {

MERIDIAN_COMPONENT(TutorialChangePartnerOutlineModalController);

void TutorialChangePartnerOutlineModalController::Describe(
    Schema<TutorialChangePartnerOutlineModalController>& schema) {
  schema.Inherit<Modal>();
  schema.Field("Comic01", &TutorialChangePartnerOutlineModalController::Comic01);
  schema.Field("Comic02", &TutorialChangePartnerOutlineModalController::Comic02);
}

/// Slides to the other of two pages at each tap. A page is as wide as this object.
class MangaAnimationController : public Component {
 public:
  static void Describe(Schema<MangaAnimationController>& schema) {
    schema.Field("autoScrollSpeed", &MangaAnimationController::_autoScrollSpeed);
    schema.Field("_moveObject", &MangaAnimationController::_moveObject);
    schema.Handler("OnTouchEndMangaArea", &MangaAnimationController::OnTouchEndMangaArea);
  }

 private:
  void OnTouchEndMangaArea() {
    // A tap during a slide is dropped, so two routines never pull the object towards different
    // targets.
    if (_slide.IsRunning()) return;
    _page = 1 - _page;
    // With a width of 1080, page 1 lies at x = -1080 and page 0 at 0. The width is read at each
    // tap, so a changed layout counts from the next slide on.
    _slide = StartRoutine(SlideTo(-_page * Object().GetSize().x));
  }

  Routine SlideTo(float targetX) {
    // The exact comparison can end the loop because MoveTowards stops on the target instead of
    // passing it. y keeps the value it had when the slide began.
    for (Vec2 position = _moveObject->GetAnchoredPosition(); position.x != targetX;) {
      co_await NextFrame();
      position.x = MoveTowards(position.x, targetX, Time::Delta() * _autoScrollSpeed);
      _moveObject->SetAnchoredPosition(position);
    }
  }

  // In units per second: a page 1200 wide takes about 0.2 seconds.
  float _autoScrollSpeed = 6000;
  Ref<GameObject> _moveObject;
  int _page = 0;
  RoutineHandle _slide;
};
MERIDIAN_COMPONENT(MangaAnimationController);

/// Points down the comic, until the player has once scrolled half way.
class ArrowImageForCartoonController : public ArrowImageController {
 public:
  static void Describe(Schema<ArrowImageForCartoonController>& schema) {
    schema.Inherit<ArrowImageController>();
    schema.Field("rightArrow", &ArrowImageForCartoonController::_rightArrow);
    schema.Field("bar", &ArrowImageForCartoonController::_bar);
  }

 private:
  Vec2 GetAxis() const override { return {0, 1}; }

  Routine Start() override {
    // Set before the base class starts, because a value under one half would make Update switch
    // the arrow off before the player has scrolled.
    _bar->SetValue(1);  // The top, which the bar would not say until its view was laid out.
    return ArrowImageController::Start();
  }

  void Update() override {
    ArrowImageController::Update();
    // The bar runs from 1 at the top to 0 at the bottom. Nothing in this class makes the arrow
    // interactable again when the player scrolls back up.
    if (_bar->GetValue() < 0.5f) _rightArrow->SetInteractable(false);
  }

  Ref<Selectable> _rightArrow;
  Ref<Scrollbar> _bar;
};
MERIDIAN_COMPONENT(ArrowImageForCartoonController);

}  // namespace meridian::partner
