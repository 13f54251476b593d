/*
 * Fades a dialog in over the screen with input locked until it is fully visible; its button then
 * leads to the title.
 */
#include "scenes/notices/am5/am5_dialog_controller.h"

#include "core/screen.h"
#include "platform/graphics/canvas_group.h"
#include "ui/fades.h"

namespace meridian {

MERIDIAN_COMPONENT(Am5DialogController);

void Am5DialogController::Describe(Schema<Am5DialogController>& schema) {
  schema.Field("_canvasGroup", &Am5DialogController::_canvasGroup);
  schema.Handler("OnReturnToTopButton", &Am5DialogController::OnReturnToTopButton);
}

Routine Am5DialogController::Start() {
  UIManager::Instance().InputNG();
  co_await FadeAlpha(_canvasGroup, 0, 1, FadeSpeed);
  UIManager::Instance().InputOK();
}

void Am5DialogController::OnReturnToTopButton() { StartRoutine(ReturnToTop()); }

Routine Am5DialogController::ReturnToTop() {
  // The bars are taken away first, and the title follows only when that has ended.
  co_await RemoveBars();
  ReturnToTitle();
}

}  // namespace meridian
