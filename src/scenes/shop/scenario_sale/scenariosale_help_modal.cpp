/*
 * Shows a text in a given colour and removes its dialog some time after it is closed. Init has to
 * be called before the dialog is shown, as nothing else here fills in the text.
 */
#include "scenes/shop/scenario_sale/scenariosale_help_modal.h"

#include "platform/text/text.h"
#include "ui/foremost_canvas_controller.h"

namespace meridian::scenario_sale {

MERIDIAN_COMPONENT(ScenariosaleHelpModalController);

void ScenariosaleHelpModalController::Describe(Schema<ScenariosaleHelpModalController>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_description", &ScenariosaleHelpModalController::_description);
  schema.Handler("ModalClose", &ScenariosaleHelpModalController::ModalClose);
}

void ScenariosaleHelpModalController::Init(const std::string& text, Color color) {
  _description->SetText(text);
  _description->SetColor(color);
}

void ScenariosaleHelpModalController::ModalClose() {
  Close();
  // The closed dialog is inactive, so the canvas that holds it waits.
  ForemostCanvasController::Instance()->StartRoutine(DestroyLater(Object()));
}

// Static, and given only the dialog's reference, so it uses no member of a modal that may vanish
// during the wait. The dialog is tested because something else may have destroyed it within that
// second.
Routine ScenariosaleHelpModalController::DestroyLater(Ref<GameObject> dialog) {
  co_await Seconds(1);
  if (dialog) dialog->Destroy();
}

}  // namespace meridian::scenario_sale
