#pragma once

#include "platform/controls/selectable.h"

namespace meridian {

class Button : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(Schema<Button>& schema);

  /// Plays the sound and raises `OnClick`, if the button can be interacted with.
  void Click();
  void OnPointerClick(const PointerEvent&) override { Click(); }

  Event<> OnClick;
};

}  // namespace meridian
