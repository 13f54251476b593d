/*
 * Shows, fades and hides a dialog, using the object's active flag as its state: the flag is set
 * before fading in and cleared only after fading out. `StartFade` keeps a single fade running for
 * both directions. Without a canvas group the dialog appears and disappears at once. Button
 * presses are passed on through `OnClick` with their position in `Buttons`.
 */
#include "ui/modal.h"

#include <utility>

#include "platform/controls/button.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"
#include "ui/foremost_canvas_controller.h"

namespace meridian {
namespace {

constexpr float kDestroyDelay = 1;

Routine FadeTo(float alpha, Ref<CanvasGroup> group, float delay) {
  if (delay > 0) co_await Seconds(delay);
  const float speed = (alpha > 0 ? 1 : -1) / Modal::FadeTime;
  // Clamping makes the alpha land exactly on 0 or 1, which lets this inequality end the loop. A
  // full fade takes about 0.12 seconds, one starting at 0.5 about 0.06. The group is tested on
  // each pass because it may be destroyed between frames.
  while (group && group->GetAlpha() != alpha) {
    group->SetAlpha(Clamp01(group->GetAlpha() + Time::Delta() * speed));
    co_await EndOfFrame();
  }
}

}  // namespace

MERIDIAN_COMPONENT(Modal);

void Modal::Describe(Schema<Modal>& schema) {
  schema.Element();
  schema.Optional("BaseObject", &Modal::BaseObject);
  schema.Optional("Title", &Modal::Title);
  schema.Optional("Content", &Modal::Content);
  schema.Field("Buttons", &Modal::Buttons);
  schema.Field("OnClick", &Modal::OnClick);
  schema.Field("OnDismiss", &Modal::OnDismiss);
  schema.Handler("Show", &Modal::Show);
  schema.Handler("Close", &Modal::Close);
  schema.Handler("CloseDestroy", &Modal::CloseDestroy);
  schema.Handler("Destory", &Modal::Destory);
}

Routine Modal::Start() {
  for (int index = 0; index < std::ssize(Buttons); ++index) OnClicked(Buttons[index], index);
  co_return;
}

void Modal::OnClicked(Ref<Button> button, int index) {
  if (button) button->OnClick.AddListener(this, [this, index] { OnClickButton(this, index); });
}

void Modal::Show() {
  if (!IsShowing()) Appear();
}

void Modal::Show_NoActiveCheck() {
  if (GetComponent<CanvasGroup>()) Appear();
}

void Modal::Appear() {
  _canvasGroup = GetComponent<CanvasGroup>();
  // Made transparent before activation, so the dialog does not flash at its old alpha.
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
  // Restored only when closing took it away, so a group that was not interactable beforehand stays
  // that way.
  if (_canvasGroup && std::exchange(_isRefusing, false)) _canvasGroup->SetInteractable(true);
  Object().SetActive(true);
  // The foremost camera may have gone off since the dialog was put there.
  if (const auto foremost = Object().GetComponentInParent<ForemostCanvasController>()) {
    foremost->StartSurveillant();
  }
  if (!_canvasGroup) return;
  if (Object().IsActiveInHierarchy()) {
    StartFade(FadeIn(_canvasGroup, 0));
  } else {
    // Under an inactive parent no fade is started, so the dialog is made opaque right away.
    _canvasGroup->SetAlpha(1);
  }
}

void Modal::Close() {
  if (!IsShowing()) return;
  OnDismiss.Invoke();
  if (_canvasGroup && Object().IsActiveInHierarchy()) {
    // Dismissed but still over the screen, it swallows presses: a button pressed as it fades
    // would start what the player has just turned down, and could outlive the dialog.
    if (_canvasGroup->IsInteractable()) {
      _canvasGroup->SetInteractable(false);
      _isRefusing = true;
    }
    StartFade(FadeOut(_canvasGroup, 0));
  } else {
    Object().SetActive(false);
  }
}

void Modal::CloseDestroy() {
  Close();
  // The one-second delay leaves room for the 0.12-second fade to finish first.
  Object().Destroy(kDestroyDelay);
}

void Modal::Destory() { Object().Destroy(); }

void Modal::StartFade(Routine fade) {
  // A leftover fade-out would pull the alpha against a new fade-in and could deactivate the dialog
  // just shown.
  _fade.Stop();
  _fade = StartRoutine(std::move(fade));
}

Routine Modal::FadeIn(Ref<CanvasGroup> group, float delay) { return FadeTo(1, group, delay); }

Routine Modal::FadeOut(Ref<CanvasGroup> group, float delay) {
  co_await FadeTo(0, group, delay);
  FadeCallBack(FadeType::FadeOut);
}

void Modal::FadeCallBack(FadeType type) {
  if (type == FadeType::FadeOut) Object().SetActive(false);
}

void Modal::SetTitle(std::string title) {
  if (Title) Title->SetText(std::move(title));
}

void Modal::SetContent(Ref<GameObject> content) { content->SetParent(Object(), true); }

void Modal::SetBackgroundColor(Color color) {
  if (const Ref<Image> image = GetComponent<Image>()) image->SetColor(color);
}

}  // namespace meridian
