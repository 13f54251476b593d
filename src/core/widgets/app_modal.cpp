#include "core/widgets/app_modal.h"

#include "core/const.h"
#include "platform/graphics/canvas_group.h"
#include "platform/scene/engine.h"

namespace meridian {

MERIDIAN_COMPONENT(AppModal);

void AppModal::Show() {
  const bool wasShowing = IsShowing();
  Modal::Show();
  const auto group = GetComponent<CanvasGroup>();
  if (!wasShowing && group) _ramp = StartRoutine(Ramp(group, true));
}

void AppModal::Destory() {
  const auto group = GetComponent<CanvasGroup>();
  if (!group || !Object().IsActiveInHierarchy()) return Modal::Destory();
  _ramp.Stop();
  _ramp = StartRoutine(Ramp(group, false));
}

Routine AppModal::Ramp(Ref<CanvasGroup> group, bool appearing) {
  for (float progress = 0; progress < 1; co_await NextFrame()) {
    progress += Time::Delta() / Const::StandardDialogFadeOutSeconds;
    group->SetAlpha(appearing ? progress : 1 - progress);
  }
  if (!appearing) Modal::Destory();
}

}  // namespace meridian
