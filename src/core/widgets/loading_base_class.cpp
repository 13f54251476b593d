/*
 * Shows and hides a panel, at once or with a fade of its alpha. `_isDisplayed` makes a repeated
 * `Show` or `Close` do nothing, and the mode given to `Show` also decides how `Close` proceeds.
 * `isFadeEnd` turns false when either begins and true when it is done.
 */
#include "core/widgets/loading_base_class.h"

#include "platform/graphics/canvas_group.h"
#include "platform/scene/templates/schema.h"
#include "ui/fades.h"

namespace meridian {
namespace {

constexpr float kFadeTime = 0.2f;

}  // namespace

MERIDIAN_COMPONENT(LoadingBaseClass);

void LoadingBaseClass::Show(DisplayMode dispMode) {
  if (std::exchange(_isDisplayed, true)) return;
  isFadeEnd.SetValue(false);
  _displayMode = dispMode;
  Object().SetActive(true);
  if (dispMode == DisplayMode::NormalMode) return isFadeEnd.SetValue(true);
  // A fade-out still running would go on to deactivate or destroy the panel just shown.
  StopAllRoutines();
  StartRoutine(FadeInAction());
}

void LoadingBaseClass::Close(bool isKill) {
  if (!std::exchange(_isDisplayed, false)) return;
  isFadeEnd.SetValue(false);
  _isKillPrefab = isKill;
  if (_displayMode == DisplayMode::FadeMode) {
    StopAllRoutines();
    StartRoutine(FadeOutAction());
    return;
  }
  Object().SetActive(false);
  _callback(_returnValue);
  isFadeEnd.SetValue(true);
}

Routine LoadingBaseClass::FadeTo(float alpha) {
  return FadeAlpha(Object().GetOrAddComponent<CanvasGroup>(), 1 - alpha, alpha, kFadeTime);
}

Routine LoadingBaseClass::FadeInAction() {
  co_await FadeTo(1);
  FadeEndCallback(FadeMode::FadeIn);
  isFadeEnd.SetValue(true);
}

Routine LoadingBaseClass::FadeOutAction() {
  co_await FadeTo(0);
  _callback(_returnValue);
  isFadeEnd.SetValue(true);
  // Comes last, since it deactivates or destroys the object that runs this routine.
  FadeEndCallback(FadeMode::FadeOut);
}

void LoadingBaseClass::FadeEndCallback(FadeMode mode) {
  if (mode != FadeMode::FadeOut) return;
  if (_isKillPrefab) return Object().Destroy();
  Object().SetActive(false);
}

}  // namespace meridian
