/*
 * Builds the error dialog from its prefab, fills in the message and shows it. Its one handler
 * locks input and leaves for the title.
 */
#include "scenes/story/chapters/story_list_error_dialog_controller.h"

#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "ui/dialogs.h"
#include "ui/modal.h"

namespace meridian::story {

MERIDIAN_COMPONENT(StoryListErrorDialogController);

void StoryListErrorDialogController::Show(const std::string& message) {
  const auto dialog = CreateDialog<StoryListErrorDialogController>(ErrorDialogPrefabName);
  dialog->SetErrorMessage(message);
  dialog->_modal->Show();
  // A reading that is being started may still hold the input lock, and the dialog's button needs
  // it released.
  UIManager::Instance().InputOK();
}

void StoryListErrorDialogController::Describe(Schema<StoryListErrorDialogController>& schema) {
  schema.Field("_modal", &StoryListErrorDialogController::_modal);
  schema.Optional("_errorText", &StoryListErrorDialogController::_errorText);
  schema.Handler("ReturnToTitle", &StoryListErrorDialogController::ReturnToTitle);
}

void StoryListErrorDialogController::SetErrorMessage(const std::string& message) {
  // The text is optional in the template, so a dialog without one still opens.
  if (_errorText) _errorText->SetText(message);
}

void StoryListErrorDialogController::ReturnToTitle() {
  UIManager::Instance().InputNG();
  meridian::ReturnToTitle();
}

}  // namespace meridian::story
