/*
 * Fills and runs a dialog with a message and an optional button, whose press reports through one
 * callback. SetData prepares the texts and the callback, Show displays the dialog and calls
 * InputOK on the UI manager, and a press calls InputNG before anything else.
 */
#include "core/ui_manager/finish_application_modal_controller.h"

#include "core/ui_manager/ui_manager.h"
#include "platform/text/text.h"

namespace meridian {

MERIDIAN_COMPONENT(FinishApplicationModalController);

void FinishApplicationModalController::Describe(Schema<FinishApplicationModalController>& schema) {
  using Self = FinishApplicationModalController;
  schema.Inherit<Modal>();
  schema.Field("_message", &Self::_message);
  schema.Field("_btn", &Self::_btn);
  schema.Field("_btnText", &Self::_btnText);
  schema.Field("_btnText2", &Self::_btnText2);
  schema.Handler("OnClickButton", &Self::OnClickButton);
}

void FinishApplicationModalController::SetData(std::string title, std::string message,
                                               std::string btnPositiveText,
                                               std::string btnNegativeText, bool isButtonActive,
                                               Callback<> callback) {
  SetTitle(std::move(title));
  _message->SetText(std::move(message));
  _btn->SetActive(isButtonActive);
  // With the button hidden, its two texts and the callback keep what an earlier call gave them.
  if (!isButtonActive) return;
  _btnText->SetText(std::move(btnPositiveText));
  _btnText2->SetText(std::move(btnNegativeText));
  _callback = std::move(callback);
}

void FinishApplicationModalController::Show() {
  Modal::Show();
  UIManager::Instance().InputOK();
}

void FinishApplicationModalController::OnClickButton() {
  UIManager::Instance().InputNG();
  // The callback runs while the dialog is still open, since Close comes after it.
  _callback();
  Close();
}

}  // namespace meridian
