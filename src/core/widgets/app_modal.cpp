/*
 * Fades a dialog's CanvasGroup in when it first shows, and out before the base class destroys it.
 * Without a group, or while inactive in the hierarchy, it goes at once.
 */
#include "core/widgets/app_modal.h"

#include "core/const.h"
#include "platform/graphics/canvas_group.h"
#include "ui/fades.h"

namespace meridian {

MERIDIAN_COMPONENT(AppModal);

void AppModal::Show() {
  // Read before the base call; a dialog that already shows must not start again from alpha 0.
  const bool wasShowing = IsShowing();
  Modal::Show();
  const auto group = GetComponent<CanvasGroup>();
  if (!wasShowing && group) {
    _ramp = StartRoutine(FadeAlpha(group, 0, 1, Const::StandardDialogFadeOutSeconds));
  }
}

void AppModal::Destory() {
  const auto group = GetComponent<CanvasGroup>();
  if (!group || !Object().IsActiveInHierarchy()) return Modal::Destory();
  // Going, it takes no more presses, as a closing dialog does.
  group->SetInteractable(false);
  _ramp.Stop();
  _ramp = StartRoutine(FadeAway(group));
}

Routine AppModal::FadeAway(Ref<CanvasGroup> group) {
  co_await FadeAlpha(group, 1, 0, Const::StandardDialogFadeOutSeconds);
  Modal::Destory();
}

}  // namespace meridian
