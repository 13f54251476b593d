/*
 * Runs a notice with either one button that closes it or two that leave it open. SetData chooses
 * the form, Show hides the web views and starts waiting for an answer, and the first press ends
 * the wait. Two flags carry the state between the steps: one lets a single press through, the
 * other tells Show that a close was begun.
 */
#include "core/ui_manager/force_notice_modal_controller.h"

#include "platform/scene/world.h"
#include "platform/text/text.h"

namespace meridian {
namespace {

void SetWebViewVisibility(bool isVisible) {
  // The views are searched for at each call, so none has to be registered here.
  for (const auto& view : World::Get().FindObjectsOfType<WebOverlay>())
    view->SetVisibility(isVisible);
}

}  // namespace

MERIDIAN_COMPONENT(ForceNoticeModalController);

void ForceNoticeModalController::Describe(Schema<ForceNoticeModalController>& schema) {
  using Self = ForceNoticeModalController;
  schema.Inherit<Modal>();
  schema.Field("_message", &Self::_message);
  schema.Field("_btn", &Self::_btn);
  schema.Field("_btnText", &Self::_btnText);
  schema.Field("_btnIn2Button", &Self::_btnIn2Button);
  schema.Field("_btnText01In2Button", &Self::_btnText01In2Button);
  schema.Field("_btnText02In2Button", &Self::_btnText02In2Button);
  schema.Handler("OnClickButton", &Self::OnClickButton);
  schema.Handler("OnClickButtonIn2Button", &Self::OnClickButtonIn2Button);
}

void ForceNoticeModalController::SetData(std::string title, std::string message,
                                         std::string btnText, bool isButtonActive,
                                         Callback<> callback) {
  // The dialog is reused, so whatever the two-button form left behind is removed first.
  _btnIn2Button->SetActive(false);
  _callbackIn2Button = {};
  SetTitle(std::move(title));
  _message->SetText(std::move(message));
  _btn->SetActive(isButtonActive);
  if (!isButtonActive) return;
  _btnText->SetText(std::move(btnText));
  _callback = std::move(callback);
}

void ForceNoticeModalController::SetData(std::string title, std::string message,
                                         std::string btnText01, std::string btnText02,
                                         Callback<bool> callback) {
  // Sets the title and message and hides the single button. It has to come first, because it also
  // hides the two-button group and clears its callback, both of which are set below.
  SetData(std::move(title), std::move(message), "", false);
  // The call above returns before it reaches the callback when its button is inactive, so an
  // earlier one is dropped here.
  _callback = {};
  _btnIn2Button->SetActive(true);
  _btnText01In2Button->SetText(std::move(btnText01));
  _btnText02In2Button->SetText(std::move(btnText02));
  _callbackIn2Button = std::move(callback);
}

void ForceNoticeModalController::Show() {
  SetWebViewVisibility(false);
  // A retry can fail again before the last notice has faded, and must not vanish with it.
  if (std::exchange(_isClosing, false)) {
    Show_NoActiveCheck();
  } else {
    Modal::Show();
  }
  _isAwaitingAnswer = true;
}

void ForceNoticeModalController::OnClickButton() {
  if (!std::exchange(_isAwaitingAnswer, false)) return;
  SetWebViewVisibility(true);
  // Set before the callback, so that a Show made from it takes the branch for a closing dialog.
  // Only Show resets it.
  _isClosing = true;
  Close();
  _callback();  // Last, since it may raise the next notice.
}

void ForceNoticeModalController::OnClickButtonIn2Button(bool isRight) {
  // The flag is cleared before the callback runs, so the callback can call AcceptAnswers to allow
  // another press without having that undone afterwards.
  if (std::exchange(_isAwaitingAnswer, false)) _callbackIn2Button(isRight);
}

}  // namespace meridian
