/*
 * Holds the views of the name entry: the field with its error text, the confirmation and the start
 * popup. They decide nothing about the name. The field view hands out the text and shows the
 * errors it is given, the confirmation turns its button indexes into two events, and the popup
 * fades in with the final name.
 */
#include "scenes/profile/name_entry/name_entry_views.h"

#include "core/ui_manager/ui_manager.h"
#include "platform/controls/button.h"
#include "platform/controls/text_input.h"
#include "platform/graphics/canvas_group.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "ui/localize.h"

namespace meridian {
namespace {

// The indexes that the confirmation's buttons report to RespondToButtons. They have to match the
// button order of the dialog.
constexpr int kChangeButton = 0;
constexpr int kConfirmButton = 1;

}  // namespace

MERIDIAN_COMPONENT(ErrorMessageView);
MERIDIAN_COMPONENT(NameEntryDialogController);
MERIDIAN_COMPONENT(ConfirmNameView);
MERIDIAN_COMPONENT(StartPopupController);

void ErrorMessageView::Describe(Schema<ErrorMessageView>& schema) {
  schema.Field("_errorMessage", &ErrorMessageView::_errorMessage);
}

void ErrorMessageView::Set(std::string message) { _errorMessage->SetText(std::move(message)); }

void NameEntryDialogController::Describe(Schema<NameEntryDialogController>& schema) {
  using Self = NameEntryDialogController;
  schema.Field("_playerName", &Self::_playerName);
  schema.Field("_errorMessageView", &Self::_errorMessageView);
  schema.Field("_letterSpecObject", &Self::_letterSpecObject);
  schema.Field("_submitButton", &Self::_submitButton);
  schema.Handler("OnValuChanged", &Self::OnValuChanged);
}

std::string NameEntryDialogController::GetPlayerName() const { return _playerName->GetText(); }

void NameEntryDialogController::ClearPlayerName() { _playerName->SetText(""); }

void NameEntryDialogController::SetErrorText(std::string message) {
  // The first error hides this object for good, as no method of the view turns it on again.
  _letterSpecObject->SetActive(false);
  _errorMessageView->Set(std::move(message));
}

void NameEntryDialogController::OnValuChanged() {
  // Only an empty field is stopped here; a name with any other fault can be submitted and gets its
  // error text then.
  _submitButton->SetInteractable(!GetPlayerName().empty());
}

void ConfirmNameView::Describe(Schema<ConfirmNameView>& schema) {
  schema.Inherit<AppModal>();
  schema.Field("_name", &ConfirmNameView::_name);
  // The events go by other names in the schema than in the class, so renaming one side does not
  // rename the other.
  schema.Field("_onConfirmed", &ConfirmNameView::OnConfirmed);
  schema.Field("_onChangeName", &ConfirmNameView::OnChangeName);
  schema.Handler("RespondToButtons", &ConfirmNameView::RespondToButtons);
}

void ConfirmNameView::Show(std::string name) {
  _name->SetText(std::move(name));
  // The overload without arguments opens the dialog. The name is set first, so an earlier one does
  // not show when the player returns with a new choice.
  Show();
}

void ConfirmNameView::RespondToButtons(Ref<Modal>, int index) {
  // Any other index raises neither event.
  if (index == kConfirmButton) OnConfirmed.Invoke();
  if (index == kChangeButton) OnChangeName.Invoke();
}

void StartPopupController::Describe(Schema<StartPopupController>& schema) {
  schema.Field("_canvasGroup", &StartPopupController::_canvasGroup);
  schema.Field("_message", &StartPopupController::_message);
}

void StartPopupController::Show(const std::string& playerName) {
  _message->SetText(Localize("NAME_ENTRY_COMPLETE_MSG", playerName));
  // Made transparent before it is activated, so it does not flash at full strength ahead of the
  // fade.
  _canvasGroup->SetAlpha(0);
  Object().SetActive(true);
  // InputOK waits for the end of the fade, when the popup is fully visible.
  TweenAlpha(_canvasGroup, 1, FadeSeconds).OnComplete([] { UIManager::Instance().InputOK(); });
}

}  // namespace meridian
